; element handler that rejects: high nibble of the history byte, else the parameter's AND with 0
        org     $011F84
        move.b  d6, d5                  ; 011F84
        andi.b  #$F0, d5                ; 011F86
        bne.w   $011DC2                 ; 011F8A
        and.b   1(a6), d5               ; 011F8E
        beq.w   $011DC2                 ; 011F92
