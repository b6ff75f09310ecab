; jump to $0386EE
        org     $03519C
        jmp     $0386EE.l               ; 03519C
