; Clears the +210 byte, then resets the task system.
        org     $00E5B4
        move.b  #0, 210(a4)             ; 00E5B4
        jsr     $2B54.w                 ; 00E5BA task system
