; record words read as code: 4-bit right shifts of D6, D7 (arithmetic) and D0-D3 (logical),
; then an endless loop of 4-bit right shifts and rotates through X over D0-D7 and D0.b |= $97
        org     $2847D0
        asr.l   #4, d6                 ; 2847D0
        asr.l   #4, d7                 ; 2847D2
        lsr.l   #4, d0                 ; 2847D4
        lsr.l   #4, d1                 ; 2847D6
        lsr.l   #4, d2                 ; 2847D8
        lsr.l   #4, d3                 ; 2847DA
        asr.l   #4, d7                 ; 2847DC
        lsr.w   #4, d0                 ; 2847DE
        roxr.w  #4, d1                 ; 2847E0
        lsr.w   #4, d2                 ; 2847E2
        roxr.w  #4, d3                 ; 2847E4
        lsr.w   #4, d4                 ; 2847E6
        roxr.w  #4, d5                 ; 2847E8
        lsr.l   #4, d6                 ; 2847EA
        roxr.w  #4, d0                 ; 2847EC
        lsr.w   #4, d1                 ; 2847EE
        roxr.w  #4, d2                 ; 2847F0
        lsr.w   #4, d3                 ; 2847F2
        roxr.w  #4, d4                 ; 2847F4
        ori.b   #$97, d0               ; 2847F6
        bra.s   $2847DC                ; 2847FA
