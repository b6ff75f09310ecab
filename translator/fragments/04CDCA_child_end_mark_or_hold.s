; child: at the parent's end mark or its own hold, marks itself and takes the closing handler
        org     $04CDCA
        movea.l 132(a4), a0             ; 04CDCA
        btst    #2, 226(a0)             ; 04CDCE
        bne.w   $04CDE0                 ; 04CDD4
        tst.b   124(a4)                 ; 04CDD8
        bpl.w   $04CBB0                 ; 04CDDC
        ori.b   #2, 226(a4)             ; 04CDE0
        move.l  #$0004CDF0, (a4)        ; 04CDE6
        bra.w   $04CBB0                 ; 04CDEC
        jmp     $00002C2C.l             ; 04CDF0
