; words read as code: D6.b copied to D0.b, a bit test of D3, a shift of the word below A0, the
; long below that into D0, then a branch onto a line-F word
        org     $2DD51A
        move.b  d6, d0                 ; 2DD51A
        btst    d4, d3                 ; 2DD51C
        asr.w   -(a0)                  ; 2DD51E
        move.l  -(a0), d0              ; 2DD520
        bra.s   $2DD586                ; 2DD522
        filler  98                     ; 2DD524
        .word   $F000                  ; 2DD586 line F
