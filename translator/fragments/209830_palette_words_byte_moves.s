; palette colour words read as code: bytes copied from (A1) and (A2)+ below A0, long compares
; and branches on the last byte moved to odd addresses
        org     $209830
        move.b  (a1), d6               ; 209830
        move.b  (a1), -(a0)            ; 209832
        move.b  (a1), d6               ; 209834
        move.b  (a1), -(a0)            ; 209836
        move.b  (a1), -(a0)            ; 209838
        .word   $6767                  ; 20983A beq.s $2098A3
        beq.s   $2097DA                ; 20983C
        cmp.l   17(a0,d1.l), d0        ; 20983E
        move.b  (a1), -(a0)            ; 209842
        move.b  (a2)+, -(a0)           ; 209844
        move.b  (a1), -(a0)            ; 209846
        .word   $B4B9,$6767,$679F      ; 209848 cmp.l $6767679F.l,d2
        cmp.l   95(a0,d5.l), d0        ; 20984E
        .word   $6061                  ; 209852 bra.s $2098B5
