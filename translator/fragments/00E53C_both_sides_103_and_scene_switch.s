; scene start in play mode 5: word +312 of both side records := 103, byte
; A5+$6797 := 41, then on to the scene switch; the random call that the
; other modes take
        org     $00E53C
        move.w  #103, $238(a5)          ; 00E53C
        move.w  #103, $438(a5)          ; 00E542
        move.b  #41, $6797(a5)          ; 00E548
        bra.s   $00E566                 ; 00E54E
        jsr     $2B2C.w                 ; 00E550
