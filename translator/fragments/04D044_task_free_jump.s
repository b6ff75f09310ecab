; task free
        org     $04D044
        jmp     $00002C2C.l             ; 04D044
