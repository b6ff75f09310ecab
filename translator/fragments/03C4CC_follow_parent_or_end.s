; child that follows its parent; freed on the parent's cancel or hit
        org     $03C4CC
        movea.l 132(a4), a0             ; 03C4CC
        btst    #2, 226(a0)             ; 03C4D0
        bne.w   $03C4E8                 ; 03C4D6
        jsr     $0001A864.l             ; 03C4DA
        tst.b   209(a0)                 ; 03C4E0
        bpl.w   $03A8A6                 ; 03C4E4
        jmp     $00002C2C.l             ; 03C4E8
