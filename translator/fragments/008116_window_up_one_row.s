; window up one row: its area blanked first, while the row is above the limit
        org     $008116
        move.w  4(a4), d0               ; 008116
        cmp.w   4(a3), d0               ; 00811A
        bls.w   $00813C                 ; 00811E
        move.w  2(a4), d0               ; 008122
        move.w  4(a4), d1               ; 008126
        move.w  18(a3), d2              ; 00812A
        move.w  20(a3), d3              ; 00812E
        bsr.w   $0087BE                 ; 008132 returns to 008136
        subq.w  #1, 4(a4)               ; 008136
        nop                             ; 00813A
        rts                             ; 00813C
