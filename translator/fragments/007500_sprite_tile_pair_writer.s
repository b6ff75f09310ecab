; tile pairs into one sprite's tile map: nothing when the sprite lies beyond
; the record's count; else pairs of words at the address in D3's high word
; and that + D5, stepping to the next pair of the same 64-word block
        org     $007500
        move.w  $605C(a5), d2           ; 007500
        sub.w   112(a4), d2             ; 007504
        lsr.w   #6, d2                  ; 007508
        addq.w  #1, d2                  ; 00750A
        cmp.w   120(a4), d2             ; 00750C
        bhi.s   $00753E                 ; 007510
        swap    d3                      ; 007512
        clr.w   d4                      ; 007514 pair loop
        move.w  (a0)+, d3               ; 007516
        move.l  d3, $3C0000.l           ; 007518
        add.l   d5, d3                  ; 00751E
        move.w  (a0)+, d3               ; 007520
        move.l  d3, $3C0000.l           ; 007522
        swap    d3                      ; 007528
        move.w  d3, d7                  ; 00752A
        andi.w  #$FFC0, d7              ; 00752C
        addq.w  #1, d3                  ; 007530
        andi.w  #$003E, d3              ; 007532
        or.w    d7, d3                  ; 007536
        swap    d3                      ; 007538
        dbf     d6, $007514             ; 00753A
        rts                             ; 00753E
