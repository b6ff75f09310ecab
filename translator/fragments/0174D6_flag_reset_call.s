; call of the flag reset at $011B88
        org     $0174D6
        jsr     $011B88.l               ; 0174D6
