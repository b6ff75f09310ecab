; at the hold: fall from rest with gravity $6000 and the variant from +196; else the frame tail
        org     $03C17C
        tst.b   124(a4)                 ; 03C17C
        bpl.w   $03A81A                 ; 03C180
        .word   $297C, $0000, $0000, $0058 ; 03C184 move.l #0, 88(a4)
        move.l  #$00006000, 92(a4)      ; 03C18C
        move.w  196(a4), 114(a4)        ; 03C194
        jsr     $4D50.l                 ; 03C19A
