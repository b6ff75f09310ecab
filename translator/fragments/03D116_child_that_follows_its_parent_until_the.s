; child that follows its parent until the parent ends it
        org     $03D114
        filler  2                       ; 03D114
        move.b  #3, 245(a4)             ; 03D116
        move.w  #$FFFF, 120(a4)         ; 03D11C
        jsr     $4D50.l                 ; 03D122
        move.l  #$0003D12E, (a4)        ; 03D128
        movea.l 132(a4), a0             ; 03D12E
        btst    #2, 226(a0)             ; 03D132
        bne.w   $03D14E                 ; 03D138
        tst.b   209(a0)                 ; 03D13C
        bmi.w   $03D14E                 ; 03D140
        jsr     $0001A864.l             ; 03D144
        bra.w   $03C9A2                 ; 03D14A
        jmp     $00002C2C.l             ; 03D14E
