; knock-back when the hit bit is set; else waits on the hold frame, then
; byte +164 := 1 and the state-flag reset tail
        org     $043370
        move.l  #$00043376, (a4)        ; 043370
        tst.b   209(a4)                 ; 043376 hit bit
        bpl.s   $043382                 ; 04337A
        jmp     $1AE96.l                ; 04337C knock-back start
        tst.b   124(a4)                 ; 043382 hold bit
        bpl.w   $042204                 ; 043386 frame tail
        move.b  #1, 164(a4)             ; 04338A
        jmp     $1AE0C.l                ; 043390 state-flag reset tail
