; word +$D6 := 208 and the handler $01B7D0 kept in +54, then the shared call
; of the mode-dependent update at $01B7C6
        org     $01B67A
        move.w  #$00D0, $D6(a4)         ; 01B67A
        move.l  #$0001B7D0, 54(a4)     ; 01B680
        bra.w   $01B7C6                 ; 01B688
