; tile map of the banked data $26D544 for 20 sprites, 13 words each
        org     $0557EE
        move.w  112(a4), d0             ; 0557EE
        move.l  #$0026D544, 132(a4)     ; 0557F2
        move.w  #19, d4                 ; 0557FA
        move.w  #13, d2                 ; 0557FE
        jsr     $01E9C8.l               ; 055802 tile-map writer
