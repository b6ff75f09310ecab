; sprite column tile maps from a packed stream of three-byte tiles (word
; and byte, then byte and word for the second of a pair); no sprites when
; the count passes the limit in D6's high word; then the column blanking
        org     $005600
        add.w   d0, d6                  ; 005600
        addq.w  #1, d6                  ; 005602
        move.l  d6, d2                  ; 005604
        swap    d2                      ; 005606
        cmp.w   d2, d6                  ; 005608
        bgt.w   $0054CA                 ; 00560A
        move.w  #0, d4                  ; 00560E
column:
        move.w  $6030(a5), d2           ; 005612
        move.w  2(a1), d1               ; 005616
        add.w   d1, $6030(a5)           ; 00561A
        move.w  $602E(a5), d1           ; 00561E
tile:
        bchg    #0, d4                  ; 005622
        bne.s   second                  ; 005626
        move.w  d2, -2(a3)              ; 005628
        add.w   (a1), d2                ; 00562C
        move.w  (a6)+, (a3)             ; 00562E
        andi.w  #$FF0F, d5              ; 005630
        or.b    (a6)+, d5               ; 005634
        move.w  d5, (a3)                ; 005636
        dbra    d1, tile                ; 005638
        bra.s   next_column             ; 00563C
second:
        move.w  d2, -2(a3)              ; 00563E
        andi.w  #$FF0F, d5              ; 005642
        or.b    (a6)+, d5               ; 005646
        move.w  (a6)+, (a3)             ; 005648
        add.w   (a1), d2                ; 00564A
        move.w  d5, (a3)                ; 00564C
        dbra    d1, tile                ; 00564E
next_column:
        dbra    d0, column              ; 005652
        bra.w   $0059B2                 ; 005656
