; display request
        org     $00EBC0
        jmp     $00005152.l             ; 00EBC0
