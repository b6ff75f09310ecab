; member count +1, then the centre start
        org     $061B3C
        addq.w  #1, $5D2(a5)            ; 061B3C member count
        bra.w   $05ED98                 ; 061B40
