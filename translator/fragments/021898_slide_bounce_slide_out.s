; slide in to the limit word +194 (direction flag byte +209: 0 = towards higher x), count one
; step of the parent, bounce with the speed reversed, then slide out and end
        org     $021898
        move.l  198(a4), d0             ; 021898
        add.l   d0, 80(a4)              ; 02189C
        move.w  80(a4), d0              ; 0218A0
        add.w   d0, 36(a4)              ; 0218A4
        move.w  194(a4), d0             ; 0218A8
        tst.b   209(a4)                 ; 0218AC
        bne.s   $0218BE                 ; 0218B0
        cmp.w   36(a4), d0              ; 0218B2
        bgt.w   $021500                 ; 0218B6
        bra.w   $0218C6                 ; 0218BA
        cmp.w   36(a4), d0              ; 0218BE
        blt.w   $021500                 ; 0218C2
        move.w  d0, 36(a4)              ; 0218C6
        movea.l 132(a4), a0             ; 0218CA
        addq.b  #1, 209(a0)             ; 0218CE
        move.l  #$FFFF0000, 80(a4)      ; 0218D2
        move.l  #$FFFE0000, 198(a4)     ; 0218DA
        move.w  #$FFC0, 194(a4)         ; 0218E2
        tst.b   209(a4)                 ; 0218E8
        beq.s   $021904                 ; 0218EC
        move.l  #$00010000, 80(a4)      ; 0218EE
        move.l  #$00020000, 198(a4)     ; 0218F6
        move.w  #$017F, 194(a4)         ; 0218FE
        clr.w   210(a4)                 ; 021904
        move.l  #$0002190E, (a4)        ; 021908
        subq.w  #1, 210(a4)             ; 02190E
        bpl.w   $021500                 ; 021912
        move.l  #$0002191C, (a4)        ; 021916
        move.l  198(a4), d0             ; 02191C
        add.l   d0, 80(a4)              ; 021920
        move.w  80(a4), d0              ; 021924
        add.w   d0, 36(a4)              ; 021928
        move.w  194(a4), d0             ; 02192C
        tst.b   209(a4)                 ; 021930
        bne.s   $021940                 ; 021934
        cmp.w   36(a4), d0              ; 021936
        blt.w   $021500                 ; 02193A
        bra.s   $021948                 ; 02193E
        cmp.w   36(a4), d0              ; 021940
        bgt.w   $021500                 ; 021944
        move.w  d0, 36(a4)              ; 021948
        movea.l 132(a4), a0             ; 02194C
        addq.b  #1, 209(a0)             ; 021950
        jmp     $2C2C.w                 ; 021954
