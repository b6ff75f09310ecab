; palette words read as code: D0.b copied to D4.b; a negative byte branches into the immediate
; word of the OR that follows, which decodes as a long subtraction from the stack top; both
; ways end on an illegal opcode
        org     $20E126
        move.b  d0, d4                 ; 20E126
        bmi.s   $20E12C                ; 20E128
        .word   $0000,$9F9F            ; 20E12A ori.b #$9F,d0
        bra.s   $20E140                ; 20E12E
        filler  16                     ; 20E130
        .word   $4AFC                  ; 20E140 illegal
