; motion step: x += x speed, then the vertical motion step
        org     $0363BA
        move.l  80(a4), d0              ; 0363BA x speed
        add.l   d0, 24(a4)
        jsr     $2F34.l                 ; vertical motion step
