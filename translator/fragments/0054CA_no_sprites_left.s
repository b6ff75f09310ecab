; the object gets no sprites: bit 0 of the layer flags cleared
        org     $0054CA
        andi.b  #$FE, 59(a4)            ; 0054CA
        rts                             ; 0054D0
