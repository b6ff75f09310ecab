; System ROM step byte: D0.b raised by $10 before it is kept at $10FCB5.
        org     $000C0E
        addi.b  #$10, d0                ; 000C0E
