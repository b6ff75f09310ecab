; action sound at the hold, else the frame tail
        org     $048378
        tst.b   124(a4)                 ; 048378
        bpl.w   $0478B4                 ; 04837C
        jsr     $00010CCC.l             ; 048380
