; object frame tail (second form): animation step first
        org     $03A8A6
        jsr     $00004D50.l             ; 03A8A6
