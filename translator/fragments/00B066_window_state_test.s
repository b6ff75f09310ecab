; When the linked record's byte +206 is 5, byte +78 := 1 and the window step is called.
        org     $00B066
        movea.l 64(a4), a0              ; 00B066
        cmpi.b  #5, 206(a0)             ; 00B06A
        beq.s   $00B074                 ; 00B070
        rts                             ; 00B072
