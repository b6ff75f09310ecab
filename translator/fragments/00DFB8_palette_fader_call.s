; the palette fader variant at $0043B0
        org     $00DFB8
        jsr     $43B0.w                 ; 00DFB8 returns to 00DFBC
