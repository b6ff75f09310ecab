; scene drifter: palette index 2 and display key $0500, then the centre start
        org     $05FC9A
        move.b  #2, 48(a4)              ; 05FC9A
        move.w  #$0500, 44(a4)          ; 05FCA0
        bra.w   $05ED98                 ; 05FCA6
