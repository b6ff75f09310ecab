; Set-up tail of a fading object: palette list $00CDC4, fade level -64, the
; handler $00CD46, palettes built, the shrink request.
        org     $00CD2A
        lea     $00CDC4(pc), a0         ; 00CD2A
        move.w  #$FFC0, $5928(a5)       ; 00CD2E fade level
        move.l  #$0000CD46, (a4)        ; 00CD34
        jsr     $4478.w                 ; 00CD3A palettes
        bsr.w   $00732C                 ; 00CD3E shrink request
