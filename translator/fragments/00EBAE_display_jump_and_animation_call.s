; display request; then an animation step and the display request again
        org     $00EBAE
        jmp     $00005152.l             ; 00EBAE display request
        jsr     $00004D50.l             ; 00EBB4 animation step
