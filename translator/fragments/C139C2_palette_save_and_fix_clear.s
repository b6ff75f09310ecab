; Colours 1 and 2 of palettes 0 and 1 saved at $10FD4E/$10FD52 and set to
; $0EEE/$0000 and $0E00/$0000, then the fix layer cleared.
        org     $C139C2
        move.l  $400002.l, $A4E(a5)     ; C139C2
        move.l  $400022.l, $A52(a5)     ; C139CA
        move.l  #$0EEE0000, $400002.l   ; C139D2
        move.l  #$0E000000, $400022.l   ; C139DC
        bsr.w   $C13A3C                 ; C139E6 fix-layer clear
