; object frame tail (second form): animation step, reaction calls, display
        org     $04E14C
        jsr     $00004D50.l             ; 04E14C
        jsr     $00011C16.l             ; 04E152
        jsr     $0000313A.l             ; 04E158
        jsr     $00003152.l             ; 04E15E
        jmp     $00005152.l             ; 04E164 display request
