; matcher command: the history byte's direction nibble must equal the operand
        org     $011F68
        move.b  d6, d5                  ; 011F68
        andi.b  #$0F, d5                ; 011F6A
        cmp.b   1(a6), d5               ; 011F6E
        bne.w   $011DC2                 ; 011F72 pattern failed
        move.b  d6, $66E8(a5)           ; 011F76
        subq.w  #1, d1                  ; 011F7A
        beq.w   $011D9A                 ; 011F7C pattern complete
        bra.w   $011DBC                 ; 011F80 next command
