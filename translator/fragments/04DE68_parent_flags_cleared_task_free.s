; the parent's word +434 and flag bits cleared, then the task freed
        org     $04DE68
        movea.l 132(a4), a0             ; 04DE68
        clr.w   434(a0)                 ; 04DE6C
        jsr     $0001A8A4.l             ; 04DE70
        jmp     $00002C2C.l             ; 04DE76
