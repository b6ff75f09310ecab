; move chosen unless bit 5 of the button bits is set
        org     $018EB4
        andi.b  #$20, d0                ; 018EB4
        bne.w   $017AA0                 ; 018EB8
        move.l  #$0003D304, 408(a4)     ; 018EBC
        bra.w   $017AA0                 ; 018EC4
