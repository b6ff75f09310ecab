; return to idle
        org     $03F304
        jmp     $1ADE2.l               ; 03F304
