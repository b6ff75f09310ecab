; A4 := the second side record; its decision step (the handler at $01EBC6 starts with the LEA)
        org     $01EBC0
        ori.b   #$8D, d1               ; 01EBC0
        nop                            ; 01EBC4
        lea     $300(a5), a4           ; 01EBC6
        jsr     $022718(pc)            ; 01EBCA
        rts                            ; 01EBCE
