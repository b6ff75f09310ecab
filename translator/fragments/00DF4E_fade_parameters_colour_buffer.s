; The record's word +194 as the three fade steps, then the colour-buffer
; set-up from the tables at $00DFD2 and $00DFF4.
        org     $00DF4E
        lea     $00DFD2(pc), a0         ; 00DF4E
        lea     $00DFF4(pc), a1         ; 00DF52
        move.w  194(a4), $592A(a5)      ; 00DF56
        move.w  194(a4), $592C(a5)      ; 00DF5C
        move.w  194(a4), $592E(a5)      ; 00DF62
        jsr     $470E.w                 ; 00DF68 colour-buffer set-up
