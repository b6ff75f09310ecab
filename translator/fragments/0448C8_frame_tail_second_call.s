; object frame tail, second call
        org     $0448C8
        jsr     $00011A54.l             ; 0448C8
