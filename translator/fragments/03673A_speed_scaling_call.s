; x speed scaled by the speed fraction at +84
        org     $03673A
        move.l  #$00036740, (a4)        ; 03673A
        move.l  80(a4), d0              ; 036740 x speed
        move.w  84(a4), d1              ; 036744 speed fraction
        jsr     $2DF4.l                 ; 036748 fixed-point product
