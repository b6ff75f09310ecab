; fly-in object from the right, 32 or 38.4 pixels per frame
        org     $00C640
        .word   $0030,$7007,$4EB8      ; 00C640 ori.b #$07,-72(a0,d4.l) (words of the quick move and the call at $00C642)
        move.w  sr, $7007(a4)          ; 00C646
        bsr.w   $00E1C0                ; 00C64A
        bsr.w   $006D82                ; 00C64E
        move.w  #272, 24(a4)           ; 00C652
        move.w  #$FFE0, 28(a4)         ; 00C658
        move.w  #11, 210(a4)           ; 00C65E
        move.l  #$FFE00000, 80(a4)     ; 00C664
        move.l  #$0000C686, (a4)       ; 00C66C
        tst.b   $621B(a5)              ; 00C672
        beq.s   $00C686                ; 00C676
        move.w  #9, 210(a4)            ; 00C678
        move.l  #$FFD9999A, 80(a4)     ; 00C67E
        move.w  80(a4), d0             ; 00C686
        add.w   d0, 24(a4)             ; 00C68A
        subq.w  #1, 210(a4)            ; 00C68E
        bpl.w   $00C734                ; 00C692
        move.w  #$FF90, 24(a4)         ; 00C696
        move.l  #$0000C6A2, (a4)       ; 00C69C
        movea.l 198(a4), a0            ; 00C6A2
        tst.b   213(a0)                ; 00C6A6
        bpl.w   $00C734                ; 00C6AA
        clr.b   213(a0)                ; 00C6AE
        bset    #0, 144(a4)            ; 00C6B2
        move.l  #$0000C6C0, (a4)       ; 00C6B8
        bra.s   $00C734                ; 00C6BE
        filler  116                    ; 00C6C0
        bsr.w   $00732C                ; 00C734
