; y moved by the long +84, x by the x speed, then the palette request
        org     $01E976
        move.l  84(a4), d0              ; 01E976
        add.l   d0, 28(a4)              ; 01E97A
        move.l  80(a4), d0              ; 01E97E
        add.l   d0, 24(a4)              ; 01E982
        jsr     $732C.w                 ; 01E986
