; A spawned child gets A4 as its parent; this record then waits for the end
; of its animation before switching to the kept handler.
        org     $013CFC
        move.l  a4, 132(a1)             ; 013CFC
        move.l  #$00013D06, (a4)        ; 013D00
        tst.b   124(a4)                 ; 013D06 animation held?
        bpl.w   $011228                 ; 013D0A
        bra.w   $011294                 ; 013D0E
