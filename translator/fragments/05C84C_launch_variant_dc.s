; scene object launch (second scene copy): variant $DC, key $0400, palette
; component A5+$5D0, then the second copy's centre start
        org     $05C84C
        move.w  #$00DC, 114(a4)         ; 05C84C
        move.w  #$0400, 44(a4)          ; 05C852
        move.b  $5D0(a5), 48(a4)        ; 05C858
        bra.w   $05D2D0                 ; 05C85E
