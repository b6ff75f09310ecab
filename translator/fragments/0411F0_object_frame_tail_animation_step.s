; object frame tail: animation step
        org     $0411F0
        jsr     $00004D50.l             ; 0411F0
