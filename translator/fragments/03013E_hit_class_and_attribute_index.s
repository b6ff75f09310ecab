; hit class 1 and attribute index 29, or 2 and 30 when bit 4 of the button
; pick is clear; the attribute lookup
        org     $03013E
        move.b  #1, 264(a4)             ; 03013E
        move.b  #29, 239(a4)            ; 030144
        btst    #4, 420(a4)             ; 03014A
        bne.w   $030160                 ; 030150
        move.b  #2, 264(a4)             ; 030154
        move.b  #30, 239(a4)            ; 03015A
        jsr     $00012CB0.l             ; 030160
