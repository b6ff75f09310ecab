; the return that ends the menu call stub at $007DFA
        org     $007E00
        rts                             ; 007E00
