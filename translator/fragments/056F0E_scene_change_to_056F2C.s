; The spawner's link, the countdown (BCD 10 and one frame), then the frame
; record moves on to $056F2C.
        org     $056F0E
        move.l  a4, 132(a1)             ; 056F0E
        move.b  #$10, $5D4(a5)          ; 056F12
        move.b  #1, $5D5(a5)            ; 056F18
        clr.b   $5D1(a5)                ; 056F1E
        move.l  #$00056F2C, $500(a5)    ; 056F22
        rts                             ; 056F2A
