; move chosen: handler stored, success end
        org     $019200
        filler  2                       ; 019200
        move.l  #$0003F05C, 408(a4)     ; 019202
        bra.w   $017AA0                 ; 01920A
