; The call through the second debug table $007DBE, then the return.
        org     $007D3C
        lea     $7DBE.w, a0             ; 007D3C
        nop                             ; 007D40
        movea.l 0(a0,d1.w), a0          ; 007D42
        jsr     (a0)                    ; 007D46
        rts                             ; 007D48
