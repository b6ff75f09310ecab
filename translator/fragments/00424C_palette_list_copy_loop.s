; palette list copy: per list word its low byte as the palette number, then
; the 15 colours of the banked palette record; a negative word ends the buffer
        org     $00424C
        moveq   #0, d0                  ; 00424C
        move.w  (a0)+, d0               ; 00424E
        bmi.s   $004276                 ; 004250
        move.w  d0, (a2)                ; 004252
        andi.w  #$00FF, (a2)+           ; 004254 palette number
        lsl.l   #5, d0                  ; 004258 record offset
        lea     $00200006.l, a1         ; 00425A
        adda.l  d0, a1                  ; 004260
        move.w  -2(a1), (a2)+           ; 004262
        move.l  (a1)+, (a2)+            ; 004266
        move.l  (a1)+, (a2)+            ; 004268
        move.l  (a1)+, (a2)+            ; 00426A
        move.l  (a1)+, (a2)+            ; 00426C
        move.l  (a1)+, (a2)+            ; 00426E
        move.l  (a1)+, (a2)+            ; 004270
        move.l  (a1)+, (a2)+            ; 004272
        bra.s   $00424C                 ; 004274
