; fix-layer clear: 1280 cells with the blank tile, the watchdog kicked on every
; cell, then the fix list's lock byte lowered
        org     $000810
        lea     $3C0002.l, a1           ; 000810 VRAM data register
        move.w  #1, 2(a1)               ; 000816 VRAM modulo
        move.w  #$20, d0                ; 00081C blank tile
        move.w  #$7000, -2(a1)          ; 000820 VRAM address
        move.w  #$4FF, d7               ; 000826
        move.b  d0, $300001.l           ; 00082A watchdog
        move.w  d0, (a1)                ; 000830
        dbra    d7, $00082A             ; 000832
        subq.b  #1, $10FDC2.l           ; 000836 lock byte
        rts                             ; 00083C
