; horizontal speed scaled by the fraction word +84
        org     $02B6B6
        move.l  80(a4), d0              ; 02B6B6
        move.w  84(a4), d1              ; 02B6BA
        jsr     $00002DF4.l             ; 02B6BE
