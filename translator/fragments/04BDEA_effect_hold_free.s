; effect: frame tail until the hold, then the task freed
        org     $04BDEA
        tst.b   124(a4)                 ; 04BDEA
        bpl.w   $04BC40                 ; 04BDEE
        jmp     $00002C2C.l             ; 04BDF2
