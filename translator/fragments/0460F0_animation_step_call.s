; animation step call
        org     $0460F0
        jsr     $4D50.l                 ; 0460F0
