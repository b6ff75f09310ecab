; move $0004243C chosen, then the success end
        org     $019624
        move.l  #$0004243C, 408(a4)     ; 019624
        bra.w   $017AA0                 ; 01962C
