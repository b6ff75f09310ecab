; command test: low nibble of D1 against D0, then bit 7 of the newly pressed buttons
        org     $017880
        filler  2                       ; 017880
        andi.b  #$0F, d1                ; 017882
        cmp.b   d0, d1                  ; 017886
        bne.w   $0177B6                 ; 017888
        btst    #7, 1(a6)               ; 01788C
        beq.w   $0177B6                 ; 017892
        bra.w   $0177BA                 ; 017896
