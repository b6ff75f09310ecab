; jump through the table $010E1C by the entry number in D0.w
        org     $00F290
        add.w   d0, d0                  ; 00F290
        add.w   d0, d0                  ; 00F292
        lea     $010E1C(pc), a0         ; 00F294
        nop                             ; 00F298
