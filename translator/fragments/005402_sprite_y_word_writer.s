; the first y word of a sprite column: the vertical offset scaled by the
; shrink byte (and negated for a flipped frame), taken from the base row and
; the screen y, shifted into place with the size bits; the chain words follow
        org     $005402
        move.l  #$000000FF, d0          ; 005402 its words $0000 $00FF read from $005404 as ORI.B #$FF,D0
        sub.b   $604A(a5), d0           ; 005408
        addq.b  #1, d0                  ; 00540C
        beq.s   $00541A                 ; 00540E full size: no offset
        mulu.w  d1, d0                  ; 005410
        swap    d0                      ; 005412
        tst.w   d4                      ; 005414
        beq.s   $00541A                 ; 005416
        neg.w   d0                      ; 005418
        move.w  d5, d1                  ; 00541A
        sub.w   38(a4), d1              ; 00541C
        sub.w   d0, d1                  ; 005420
        subq.w  #1, d1                  ; 005422
        lsl.w   #7, d1                  ; 005424
        move.b  $6026(a5), d2           ; 005426 size bits
        move.w  d6, d5                  ; 00542A
        add.w   d5, d5                  ; 00542C
        or.b    d2, d1                  ; 00542E
        adda.w  d5, a2                  ; 005430
