; gravity scaled by the speed fraction at +84
        org     $02D716
        move.l  #$0002D71C, (a4)        ; 02D716
        move.l  92(a4), d0              ; 02D71C gravity
        move.w  84(a4), d1              ; 02D720 speed fraction
        jsr     $2DF4.l                 ; 02D724 fixed-point product
