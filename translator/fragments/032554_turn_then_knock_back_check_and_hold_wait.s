; on the frame mark the facing turns and the handler moves on to $032568:
; knock-back check, hold wait, byte +164 := 1 and the state-flag reset tail
        org     $032554
        tst.b   125(a4)                 ; 032554 frame mark
        bpl.w   $032568                 ; 032558
        eori.b  #1, 49(a4)              ; 03255C turn
        move.l  #$00032568, (a4)        ; 032562
        tst.b   209(a4)                 ; 032568 hit bit
        bpl.s   $032574                 ; 03256C
        jmp     $1AE96.l                ; 03256E knock-back start
        tst.b   124(a4)                 ; 032574 hold bit
        bpl.w   $0310D6                 ; 032578 frame tail
        move.b  #1, 164(a4)             ; 03257C
        jmp     $1AE0C.l                ; 032582 state-flag reset tail
