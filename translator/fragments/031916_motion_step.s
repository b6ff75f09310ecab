; motion step: x += x speed, then the vertical motion step
        org     $031916
        move.l  #$0003191C, (a4)        ; 031916
        move.l  80(a4), d0              ; 03191C x speed
        add.l   d0, 24(a4)              ; 031920
        jsr     $2F34.l                 ; 031924 vertical motion step
