; after the attribute look-up: speed reversed when facing left, variant from
; word 210 and the animation restarted
        org     $031232
        btst    #0, 49(a4)              ; 031232 its bit number word reads from $031234 as ORI.B #$31,D0
        bne.w   $031240                 ; 031238
        neg.l   80(a4)                  ; 03123C
        move.w  210(a4), 114(a4)        ; 031240
        move.w  #$FFFF, 120(a4)         ; 031246
        jsr     $4D50.l                 ; 03124C animation step
