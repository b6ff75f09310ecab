; speed scaling of the horizontal speed
        org     $015FE2
        move.l  80(a4), d0              ; 015FE2
        move.w  84(a4), d1              ; 015FE6
        jsr     $002DF4.l               ; 015FEA
