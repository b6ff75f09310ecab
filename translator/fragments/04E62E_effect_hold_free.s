; effect freed at the hold, else the frame tail
        org     $04E62E
        tst.b   124(a4)                 ; 04E62E
        bpl.w   $04E14C                 ; 04E632
        jmp     $00002C2C.l             ; 04E636
