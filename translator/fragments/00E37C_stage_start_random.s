; stage number 0 to 3 from the random byte, then the stage scene start
        org     $00E37C
        andi.w  #3, d0                  ; 00E37C
        move.b  d0, $6750(a5)           ; 00E380 stage number
        jmp     $57A60.l                ; 00E384 stage scene start
