; backdrop colour cleared; then the palette fade start: the countdown handler,
; the darkest level and the faded palettes of the list at $00D11A
        org     $00D0D8
        clr.w   $5930(a5)               ; 00D0D8 backdrop colour
        rts                             ; 00D0DC
        move.l  #$0000D0F8, (a4)        ; 00D0DE
        move.w  #$FFC1, $5928(a5)       ; 00D0E4 fade level
        lea     $00D11A(pc), a0         ; 00D0EA
        jmp     $4478.w                 ; 00D0EE faded palettes
