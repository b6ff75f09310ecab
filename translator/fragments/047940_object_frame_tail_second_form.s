; object frame tail (second form): animation step first
        org     $047940
        jsr     $00004D50.l             ; 047940
