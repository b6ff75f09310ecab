; spawned object set-up, then its animation
        org     $05CD98
        filler  2                       ; 05CD98
        move.w  #11, 112(a4)            ; 05CD9A
        move.w  #60, 194(a4)            ; 05CDA0
        move.w  #$0500, 44(a4)          ; 05CDA6
        move.b  #4, 48(a4)              ; 05CDAC
        move.w  #0, 114(a4)             ; 05CDB2
        move.w  #$FFFF, 46(a4)          ; 05CDB8
        move.w  #176, 28(a4)            ; 05CDBE
        move.b  #1, 49(a4)              ; 05CDC4
        jsr     $4D50.w                 ; 05CDCA
