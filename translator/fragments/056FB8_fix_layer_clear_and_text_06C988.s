; the visible fix layer cleared, the text $06C988 printed, progress $FE
        org     $056FB8
        jsr     $00615E.l               ; 056FB8 fix-layer clear
        lea     $06C988.l, a0           ; 056FBE
        jsr     $006570.l               ; 056FC4 string printer
        move.b  #$FE, $5D1(a5)          ; 056FCA
        rts                             ; 056FD0
