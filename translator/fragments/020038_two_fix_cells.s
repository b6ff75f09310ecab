; One fix cell from D2 (address in the high word, tile word in the low word),
; then the tile $C322 at the cell $72BD.
        org     $020038
        move.l  d2, $3C0000.l           ; 020038
        move.w  #$72BD, d2              ; 02003E
        move.w  #$C322, d0              ; 020042
        swap    d2                      ; 020046
        move.w  d0, d2                  ; 020048
        move.l  d2, $3C0000.l           ; 02004A
        rts                             ; 020050
