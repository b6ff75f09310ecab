; the side's state byte address (A5+$278E + side) and a lone return
        org     $022950
        moveq   #0, d0                  ; 022950
        move.b  368(a4), d0             ; 022952
        andi.b  #1, d0                  ; 022956
        lea     $278E(a5), a0           ; 02295A
        adda.w  d0, a0                  ; 02295E
        rts                             ; 022960
        rts                             ; 022962
