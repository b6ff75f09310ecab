; at the hold: own reaction bit, word +246 := $63, variant from +$D6
        org     $04A60E
        tst.b   124(a4)                 ; 04A60E
        bpl.w   $049972                 ; 04A612
        ori.b   #$80, 209(a4)           ; 04A616
        move.w  #$63, 246(a4)           ; 04A61C
        move.w  214(a4), 114(a4)        ; 04A622
        jsr     $4D50.l                 ; 04A628
