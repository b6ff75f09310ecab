; animation step, then the state routine $00FB0A, the handler $00FBC0 and
; the frame tail at $00EB0A
        org     $00FBA8
        jsr     $4D50.l                 ; 00FBA8
        move.l  #$0000FB0A, 308(a4)     ; 00FBAE
        move.l  #$0000FBC0, (a4)        ; 00FBB6
        bra.w   $00EB0A                 ; 00FBBC frame tail
