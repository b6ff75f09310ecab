; on the frame mark the facing turns and the handler moves on to $0337F2:
; knock-back check, hold wait, byte +164 := 1 and the state-flag reset tail
        org     $0337DE
        tst.b   125(a4)                 ; 0337DE frame mark
        bpl.w   $0337F2                 ; 0337E2
        eori.b  #1, 49(a4)              ; 0337E6 turn
        move.l  #$000337F2, (a4)        ; 0337EC
        tst.b   209(a4)                 ; 0337F2 hit bit
        bpl.s   $0337FE                 ; 0337F6
        jmp     $1AE96.l                ; 0337F8 knock-back start
        tst.b   124(a4)                 ; 0337FE hold bit
        bpl.w   $03261A                 ; 033802 frame tail
        move.b  #1, 164(a4)             ; 033806
        jmp     $1AE0C.l                ; 03380C state-flag reset tail
