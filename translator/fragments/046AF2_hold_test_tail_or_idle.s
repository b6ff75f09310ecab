; second half of the hold test at $046AEE: frame tail while the animation runs, else idle
        org     $046AF2
        bpl.w   $045F3E                 ; 046AF2
        jmp     $0001ADE2.l             ; 046AF6
