; word +$D6 := 208 and the handler $01B7D0 kept in +54, then the shared call
; of the mode-dependent update at $01B7C6
        org     $01B398
        move.w  #$00D0, $D6(a4)         ; 01B398
        move.l  #$0001B7D0, 54(a4)     ; 01B39E
        bra.w   $01B7C6                 ; 01B3A6
