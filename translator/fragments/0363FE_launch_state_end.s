; launch state end: bit 7 of byte +226 cleared, back to the idle state
        org     $0363FE
        andi.b  #$7F, 226(a4)           ; 0363FE
        jmp     $01ADE2.l               ; 036404
