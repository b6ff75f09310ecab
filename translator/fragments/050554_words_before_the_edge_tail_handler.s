; the words before the edge tail's handler store, as they read from $050554:
; the slot store's displacement $0036 and the mode-bit clear ANDI.B #$7F,$2785(A5)
; read as ORI.B #$2D,$7F(A6,D0.W) (its immediate word is the ANDI's opcode $022D)
        org     $050554
        .word   $0036                   ; 050554 ORI.B #$2D,$7F(A6,D0.W) from here
        .word   $022D                   ; 050556
        .word   $007F                   ; 050558
        move.l  d5, 12(a3,d6.w)         ; 05055A
