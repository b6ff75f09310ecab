; switches the handler to $052260 unless a mode byte or the play mode forbids it
        org     $052230
        tst.b   $27ED(a5)              ; 052230
        bne.s   $052244                ; 052234
        cmpi.b  #5, $2842(a5)          ; 052236
        beq.s   $052244                ; 05223C
        move.l  #$00052260, (a4)       ; 05223E
        rts                            ; 052244
