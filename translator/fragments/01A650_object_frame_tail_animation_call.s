; object frame tail: the animation step first
        org     $01A650
        jsr     $00004D50.l             ; 01A650
