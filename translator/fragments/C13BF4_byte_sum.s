; Both bytes of D6.w + 1 words from A0 added into D0.b.
        org     $C13BF4
        move.w  (a0)+, d1               ; C13BF4
        add.b   d1, d0                  ; C13BF6
        lsr.w   #8, d1                  ; C13BF8
        add.b   d1, d0                  ; C13BFA
        dbf     d6, $C13BF4             ; C13BFC
        rts                             ; C13C00
