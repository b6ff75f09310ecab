; The child's screen x (+36) from the record at A4, then return.
        org     $023D8A
        move.w  36(a4), 36(a1)          ; 023D8A
        rts                             ; 023D90
