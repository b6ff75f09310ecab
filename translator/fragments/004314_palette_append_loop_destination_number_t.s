; palette append loop: destination number, then the 15 colours of each record
        org     $004310
        movea.l $5920(a5), a2           ; 004310
        moveq   #0, d0                  ; 004314
        move.w  d1, d0                  ; 004316
        lsl.l   #5, d0                  ; 004318
        lea     $00200002.l, a3         ; 00431A
        adda.l  d0, a3                  ; 004320
        andi.w  #$00FF, d2              ; 004322
        move.w  d2, (a2)+               ; 004326
        addq.w  #1, d2                  ; 004328
        addq.l  #2, a3                  ; 00432A
        move.w  (a3)+, (a2)+            ; 00432C
        move.l  (a3)+, (a2)+            ; 00432E
        move.l  (a3)+, (a2)+            ; 004330
        move.l  (a3)+, (a2)+            ; 004332
        move.l  (a3)+, (a2)+            ; 004334
        move.l  (a3)+, (a2)+            ; 004336
        move.l  (a3)+, (a2)+            ; 004338
        move.l  (a3)+, (a2)+            ; 00433A
        dbra    d3, $004322             ; 00433C
        bra.w   $004276                 ; 004340
