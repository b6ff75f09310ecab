; Strip height 14 and the scale request, then the display state $05EEE8.
        org     $05FFE4
        move.w  #14, 96(a4)             ; 05FFE4
        jsr     $732C.w                 ; 05FFEA scale request
        move.l  #$0005EEE8, (a4)        ; 05FFEE
        bra.w   $05EEE8                 ; 05FFF4
