; piece of a multi-part object: moves to its place, then waits for its parent's stage counter
        org     $056904
        filler  2                       ; 056904
        bne.s   $056912                 ; 056906
        cmp.w   28(a4), d0              ; 056908
        bgt.w   $056682                 ; 05690C
        bra.s   $05691A                 ; 056910
        cmp.w   28(a4), d0              ; 056912
        blt.w   $056682                 ; 056916
        move.w  d0, 28(a4)              ; 05691A
        movea.l 132(a4), a0             ; 05691E
        addq.b  #1, 209(a0)             ; 056922
        move.l  #$0005692C, (a4)        ; 056926
        movea.l 132(a4), a0             ; 05692C
        cmpi.b  #3, 209(a0)             ; 056930
        bne.w   $056682                 ; 056936
        move.w  #$FFF8, 84(a4)          ; 05693A
        tst.b   209(a4)                 ; 056940
        beq.s   $05694C                 ; 056944
        move.w  #8, 84(a4)              ; 056946
        move.l  #$00056952, (a4)        ; 05694C
        move.w  84(a4), d0              ; 056952
        add.w   d0, 28(a4)              ; 056956
        move.w  194(a4), d0             ; 05695A
        tst.b   209(a4)                 ; 05695E
        bne.s   $05696E                 ; 056962
        cmp.w   28(a4), d0              ; 056964
        blt.w   $056682                 ; 056968
        bra.s   $056976                 ; 05696C
        cmp.w   28(a4), d0              ; 05696E
        bgt.w   $056682                 ; 056972
        move.w  d0, 28(a4)              ; 056976
        movea.l 132(a4), a0             ; 05697A
        addq.b  #1, 209(a0)             ; 05697E
        move.l  #$00056988, (a4)        ; 056982
        movea.l 132(a4), a0             ; 056988
        move.b  194(a0), 58(a4)         ; 05698C
        cmpi.b  #6, 209(a0)             ; 056992
        bne.w   $056682                 ; 056998
        move.l  #$000569A2, (a4)        ; 05699C
        movea.l 132(a4), a0             ; 0569A2
        move.b  199(a0), 47(a4)         ; 0569A6
        tst.w   198(a0)                 ; 0569AC
        bpl.w   $056682                 ; 0569B0
        jmp     $2C2C.w                 ; 0569B4
