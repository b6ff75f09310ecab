; A4 := the second side record; its decision step
        org     $01EBC0
        ori.b   #$8D, d1               ; 01EBC0
        lea     $300(a5), a4           ; 01EBC4
        nop                            ; 01EBC8
        jsr     $022718(pc)            ; 01EBCA
        rts                            ; 01EBCE
