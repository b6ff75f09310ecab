; last repeat: byte +164 := 1, then the return to idle
        org     $0495FE
        move.b  #1, 164(a4)             ; 0495FE
        jmp     $0001ADE2.l             ; 049604
