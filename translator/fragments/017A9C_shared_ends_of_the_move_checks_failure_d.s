; shared ends of the move checks: failure (D0 = 0) and success (D0 = 1, bit 7 of +226 cleared)
        org     $017A9C
        moveq   #0, d0                  ; 017A9C
        rts                             ; 017A9E
        andi.b  #$7F, 226(a4)           ; 017AA0
        moveq   #1, d0                  ; 017AA6
        rts                             ; 017AA8
