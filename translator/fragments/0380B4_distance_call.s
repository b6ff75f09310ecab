; distance to the opponent
        org     $0380B4
        jsr     $11600.l                ; 0380B4 distance to the opponent
