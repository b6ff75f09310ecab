; tile-list fill: the word D1, then filler words $0040
        org     $005430
        filler  2                       ; 005430
        move.w  d1, (a2)+               ; 005432
        move.w  $6022(a5), d0           ; 005434
        subq.w  #2, d0                  ; 005438
        bmi.s   $005444                 ; 00543A
        move.w  #$0040, (a2)+           ; 00543C
        dbra    d0, $00543C             ; 005440
        rts                             ; 005444
