; string of a table by the index in D0, then the text writer
        org     $00B708
        filler  2                       ; 00B708
        add.w   d0, d0                  ; 00B70A
        movea.l 0(a0,d0.w), a0          ; 00B70C
        jsr     $66D0.w                 ; 00B710
