; tile-map object: the map at the VRAM address in +112 from the data $3C1E,
; then the scale request state
        org     $05835E
        move.w  112(a4), d0             ; 05835E
        move.l  #$00003C1E, 132(a4)     ; 058362
        move.w  #$0013, d4              ; 05836A
        move.w  #$000D, d2              ; 05836E
        jsr     $01E9C8.l               ; 058372
        move.l  #$0005837E, (a4)        ; 058378
