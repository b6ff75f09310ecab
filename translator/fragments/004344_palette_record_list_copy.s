; palette records (number word, 15 colours) from the list at A0 into the
; colour buffer; a negative number closes the buffer at $004276
        org     $004344
        movea.l $5920(a5), a2           ; 004344
        moveq   #0, d0                  ; 004348
        move.w  (a0)+, d0               ; 00434A
        bmi.w   $004276                 ; 00434C
        move.w  d0, (a2)                ; 004350
        andi.w  #$00FF, (a2)+           ; 004352
        move.w  (a0)+, (a2)+            ; 004356
        move.l  (a0)+, (a2)+            ; 004358
        move.l  (a0)+, (a2)+            ; 00435A
        move.l  (a0)+, (a2)+            ; 00435C
        move.l  (a0)+, (a2)+            ; 00435E
        move.l  (a0)+, (a2)+            ; 004360
        move.l  (a0)+, (a2)+            ; 004362
        move.l  (a0)+, (a2)+            ; 004364
        bra.s   $004348                 ; 004366
