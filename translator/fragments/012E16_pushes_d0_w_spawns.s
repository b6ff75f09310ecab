; pushes D0.w and spawns or draws a random byte by the byte A5+$66EE
        org     $012E14
        filler  2                      ; 012E14 the code starts at 012E16
        .word   $0002,$66EE            ; 012E16 ori.b #$EE,d2 (immediate word: the displacement $66EE of the byte OR before it)
        tst.b   $66EE(a5)              ; 012E1A
        beq.w   $012E5A                ; 012E1E
        move.w  d0, -(a7)              ; 012E22
        bsr.w   $0142F0                ; 012E24
        filler  50                     ; 012E28
        move.w  d0, -(a7)              ; 012E5A
        jsr     $2B2C.l                ; 012E5C
