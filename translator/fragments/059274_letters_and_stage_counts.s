; a run of letters and the stage count words of the effect object, then the
; skip test: byte +202 := 1 when bit 4 of the newly pressed buttons is set
        org     $059274
        moveq   #$73, d1                ; 059274 letters "rstuv", then $FD
        moveq   #$75, d2                ; 059276
        moveq   #-3, d3                 ; 059278
        ori.b   #4, d4                  ; 05927A stage counts 4, 4, 5, 6, 7, 2
        ori.b   #6, d5                  ; 05927E
        ori.b   #2, d7                  ; 059282
        btst    #4, $5A7D(a5)           ; 059286
        beq.s   $059294                 ; 05928C
        move.b  #1, 202(a4)             ; 05928E
        rts                             ; 059294
