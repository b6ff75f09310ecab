; motion step: x += x speed, then the vertical motion step
        org     $032E3C
        move.l  80(a4), d0              ; 032E3C x speed
        add.l   d0, 24(a4)              ; 032E40
        jsr     $2F34.l                 ; 032E44 vertical motion step
