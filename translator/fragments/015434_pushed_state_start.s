; pushed state start from the motion record at +198: x speed, speed scale and
; work word; request 136 unless bit 2 of byte +300 stops the push (speed 0);
; the speed negated for a clear bit 0, handler $01547A (the speed scaling)
        org     $015434
        jsr     $012346.l               ; 015434
        movea.l 198(a4), a0             ; 01543A
        move.l  (a0), 80(a4)            ; 01543E
        move.w  4(a0), 84(a4)           ; 015442
        move.w  6(a0), 210(a4)          ; 015448
        btst    #2, 300(a4)             ; 01544E
        beq.w   $015460                 ; 015454
        clr.l   80(a4)                  ; 015458 no push
        bra.w   $015466                 ; 01545C
        bsr.w   $01730A                 ; 015460 request 136
        nop                             ; 015464
        btst    #0, 300(a4)             ; 015466
        bne.w   $015474                 ; 01546C
        neg.l   80(a4)                  ; 015470
        move.l  #$0001547A, (a4)        ; 015474
        move.l  80(a4), d0              ; 01547A
        move.w  84(a4), d1              ; 01547E
        jsr     $2DF4.l                 ; 015482
