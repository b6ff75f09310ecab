; Palette group of the frame record's byte +206, index 0, then the palette
; buffer writer for D0 = 6.
        org     $05F006
        move.w  #6, d0                  ; 05F006
        move.b  $5CE(a5), 218(a4)       ; 05F00A
        clr.b   48(a4)                  ; 05F010
        jsr     $413A.w                 ; 05F014
