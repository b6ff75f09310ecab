; clears bit 7 of byte +226 and returns D0 = 1
        org     $017AA0
        andi.b  #$7F, 226(a4)          ; 017AA0
        moveq   #1, d0                 ; 017AA6
        rts                            ; 017AA8
