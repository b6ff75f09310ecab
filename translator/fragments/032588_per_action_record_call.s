; the per-action record call
        org     $032588
        jsr     $0001A960.l             ; 032588
