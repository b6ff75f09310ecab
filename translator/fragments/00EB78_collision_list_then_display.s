; the second collision list, then the display request
        org     $00EB78
        jsr     $003152.l               ; 00EB78
        jmp     $005152.l               ; 00EB7E display request
