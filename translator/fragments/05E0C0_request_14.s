; request 14
        org     $05E0C0
        move.w  #14, d0                 ; 05E0C0
        jsr     $6AA8.w                 ; 05E0C4
