; text print when the record's text code changed
        org     $013FC4
        move.b  432(a4), d0             ; 013FC4 text code
        cmp.b   462(a4), d0             ; 013FC8 the code last printed
        beq.w   $014042                 ; 013FCC
        move.b  d0, 462(a4)             ; 013FD0
        move.w  #$1600, 464(a4)         ; 013FD4
        move.b  432(a4), d7             ; 013FDA
        bsr.w   $014044                 ; 013FDE text print
