; after the event test: unless it answered -1, a timed step with the timer at 4, counted down at once
        org     $027EE0
        bpl.s   $027EE4                 ; 027EE0
        rts                             ; 027EE2
        move.b  #1, 371(a4)             ; 027EE4
        move.w  #4, 354(a4)             ; 027EEA
