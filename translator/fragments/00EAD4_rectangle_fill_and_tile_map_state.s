; fix-layer rectangle, handler $00EAE6; the state at $00EAE6 draws the
; tile map of 20 sprites, asks for the scale and the strip output, then
; installs the empty handler $00EB06
        org     $00EAD4
        moveq   #19, d1                 ; 00EAD4
        moveq   #31, d2                 ; 00EAD6
        jsr     $0001EB78.l             ; 00EAD8
        move.l  #$0000EAE6, (a4)        ; 00EADE
        rts                             ; 00EAE4
        move.l  #$00222D6A, 132(a4)     ; 00EAE6
        move.w  #$13, d4                ; 00EAEE
        jsr     $0001E990.l             ; 00EAF2
        jsr     $732C.w                 ; 00EAF8
        jsr     $6E4C.w                 ; 00EAFC
        move.l  #$0000EB06, (a4)        ; 00EB00
        rts                             ; 00EB06
