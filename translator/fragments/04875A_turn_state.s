; turn state: the facing reversed on a marked frame, then knock-back or the hold ending
        org     $04875A
        tst.b   125(a4)                 ; 04875A
        bpl.w   $04876E                 ; 04875E
        eori.b  #1, 49(a4)              ; 048762
        move.l  #$0004876E, (a4)        ; 048768
        tst.b   209(a4)                 ; 04876E
        bpl.s   $04877A                 ; 048772
        jmp     $0001AE96.l             ; 048774 knock-back start
        tst.b   124(a4)                 ; 04877A
        bpl.w   $0478B4                 ; 04877E
        move.b  #1, 164(a4)             ; 048782
        jmp     $0001AE0C.l             ; 048788 state-flag reset tail
