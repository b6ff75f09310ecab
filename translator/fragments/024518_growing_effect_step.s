; growing effect: the parent marked, the scale up by $0202 until it carries
; (then full size, key $0110 and the steady handler $024542)
        org     $024518
        movea.l 132(a4), a3             ; 024518
        ori.b   #1, 224(a3)             ; 02451C
        ori.b   #4, 225(a3)             ; 024522
        addi.w  #$0202, 46(a4)          ; 024528
        bcc.s   $024542                 ; 02452E
        move.w  #$FFFF, 46(a4)          ; 024530
        move.w  #$0110, 44(a4)          ; 024536
        move.l  #$00024542, (a4)        ; 02453C
