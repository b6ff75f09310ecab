; request $47 unless it was the last one
        org     $06000E
        move.w  #$0047, d0              ; 06000E
        jsr     $6A7E.w                 ; 060012
