; data read as code: steps of D3.b down by 2, each with signed or carry branches to odd
; addresses or back to the step, and byte copies and an OR into D2.b between them; the loops
; have no other end
        org     $2C2F78
        subq.b  #2, d3                 ; 2C2F78
        .word   $6B00,$FFC9            ; 2C2F7A bmi.w $2C2F45
        .word   $6D00,$FFD5            ; 2C2F7E blt.w $2C2F55
        .word   $6500,$FFE1            ; 2C2F82 bcs.w $2C2F65
        .word   $6903                  ; 2C2F86 bvs.s $2C2F8B
        subq.b  #2, d3                 ; 2C2F88
        bpl.s  $2C2F78                 ; 2C2F8A
        bra.s  $2C2FAA                 ; 2C2F8C
        filler  28                     ; 2C2F8E
        move.b  d1, d4                 ; 2C2FAA
        ori.b   #$7D, d2               ; 2C2FAC
        move.b  d1, d4                 ; 2C2FB0
        subq.b  #2, d3                 ; 2C2FB2
        bpl.s  $2C2FB2                 ; 2C2FB4
        bra.s  $2C2F78                 ; 2C2FB6
