; action bytes and words of a move, then the attribute lookup with D1.b = $BA
        org     $041618
        move.b  #$BA, d1                ; 041618
        move.w  #$038D, 444(a4)         ; 04161C
        move.b  #1, 440(a4)             ; 041622
        move.b  #1, 265(a4)             ; 041628
        move.b  #5, 264(a4)             ; 04162E
        move.b  #59, 239(a4)            ; 041634
        jsr     $012CB0.l               ; 04163A
