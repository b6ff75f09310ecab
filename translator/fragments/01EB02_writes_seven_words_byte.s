; writes seven words from a byte stream to VRAM around one address change
        org     $01EB00
        filler  2                      ; 01EB00 the code starts at 01EB02
        ori.b   #$89, d2               ; 01EB02
        move.b  (a1)+, d3              ; 01EB06
        move.w  d3, $3C0002.l          ; 01EB08
        move.w  (a1)+, $3C0002.l       ; 01EB0E
        move.b  1(a1), d3              ; 01EB14
        move.w  d3, $3C0002.l          ; 01EB18
        move.w  d2, $3C0000.l          ; 01EB1E
        move.w  226(a1), $3C0002.l     ; 01EB24
        lea     228(a1), a1            ; 01EB2C
        move.b  1(a1), d3              ; 01EB30
        addq.l  #2, a1                 ; 01EB34
        move.w  d3, $3C0002.l          ; 01EB36
        move.w  (a1)+, $3C0002.l       ; 01EB3C
        move.b  1(a1), d3              ; 01EB42
        move.w  d3, $3C0002.l          ; 01EB46
        rts                            ; 01EB4C
