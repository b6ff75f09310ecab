; knock-back on a hit, else the frame tail until the animation holds, then
; byte +164 := 1 and the state-flag reset tail
        org     $038674
        tst.b   209(a4)                 ; 038674 hit bit
        bpl.s   $038680                 ; 038678
        jmp     $1AE96.l                ; 03867A knock-back start
        tst.b   124(a4)                 ; 038680 hold bit
        bpl.w   $0371EA                 ; 038684 frame tail
        move.b  #1, 164(a4)             ; 038688
        jmp     $1AE0C.l                ; 03868E state-flag reset tail
