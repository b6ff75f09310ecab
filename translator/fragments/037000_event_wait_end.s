; frame-event wait: the tail until the held frame, then side input byte 0 := 1
; and the end of the move
        org     $037000
        tst.b   124(a4)                 ; 037000
        bpl.w   $035530                 ; 037004
        move.b  #1, 164(a4)             ; 037008
        jmp     $01AE0C.l               ; 03700E
