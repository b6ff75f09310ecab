; back to idle
        org     $038164
        jmp     $1ADE2.l                ; 038164 return to idle
