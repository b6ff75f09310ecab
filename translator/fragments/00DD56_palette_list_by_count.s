; The palette list entry of the count in obj_var_a (8-byte entries at
; $00DDA6) into the colour buffer.
        org     $00DD56
        move.w  210(a4), d0             ; 00DD56
        lsl.w   #3, d0                  ; 00DD5A
        lea     $00DDA6(pc), a0         ; 00DD5C
        adda.w  d0, a0                  ; 00DD60
        jsr     $4280.w                 ; 00DD62 palette list copy
