; bit 0 of +224 set and the script chosen by byte +433 ($06E79C, $06E7AC or
; $06E7BC); the handler $00F834 and the frame tail
        org     $00F7FA
        ori.b   #1, 224(a4)             ; 00F7FA
        move.l  #$0006E79C, 194(a4)     ; 00F800
        tst.b   433(a4)                 ; 00F808
        beq.w   $00F82A                 ; 00F80C
        move.l  #$0006E7AC, 194(a4)     ; 00F810
        cmpi.b  #1, 433(a4)             ; 00F818
        beq.w   $00F82A                 ; 00F81E
        move.l  #$0006E7BC, 194(a4)     ; 00F822
        move.l  #$0000F834, (a4)        ; 00F82A
        bra.w   $00EB0A                 ; 00F830 frame tail
