; follower child: on its parent, steps from its list once the parent's frame count passes 4
        org     $04C620
        movea.l 132(a4), a0             ; 04C620
        btst    #2, 226(a0)             ; 04C624
        bne.w   $04C676                 ; 04C62A
        jsr     $0001A864.l             ; 04C62E
        cmpi.w  #4, 128(a0)             ; 04C634
        bls.w   $04BC40                 ; 04C63A
        bsr.w   $04C67C                 ; 04C63E
        nop                             ; 04C642
        movea.l 132(a4), a0             ; 04C644
        move.w  44(a0), 44(a4)          ; 04C648
        add.w   d0, 44(a4)              ; 04C64E
        move.l  #$0004C658, (a4)        ; 04C652
        movea.l 132(a4), a0             ; 04C658
        btst    #2, 226(a0)             ; 04C65C
        bne.w   $04C676                 ; 04C662
        jsr     $0001A864.l             ; 04C666
        cmpi.w  #5, 128(a0)             ; 04C66C
        bls.w   $04BC40                 ; 04C672
        jmp     $00002C2C.l             ; 04C676
