; menu action slot: window blanking when it moves right
        org     $007E82
        bsr.w   $0080C8                 ; 007E82 returns to 007E86
        nop                             ; 007E86
        rts                             ; 007E88
