; two picture objects of the counted scene: variant, palette group from the
; frame record, palette number and display key, then the drift at $05ED98
        org     $0600E4
        move.w  #$0103, 114(a4)         ; 0600E4
        move.b  $5CF(a5), 218(a4)       ; 0600EA
        move.b  #2, 48(a4)              ; 0600F0
        move.w  #$0500, 44(a4)          ; 0600F6
        bra.w   $05ED98                 ; 0600FC
        move.w  #$0104, 114(a4)         ; 060100
        move.b  $5D0(a5), 218(a4)       ; 060106
        move.b  #4, 48(a4)              ; 06010C
        move.w  #$0800, 44(a4)          ; 060112
        bra.w   $05ED98                 ; 060118
