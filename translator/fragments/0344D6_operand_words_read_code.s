; operand words read as code, the branch over the strong variant, then obj_var_b and the attribute lookup
        org     $0344D4
        filler  2                      ; 0344D4 the code starts at 0344D6
        .word   $005C,$082C            ; 0344D6 ori.w #$082C,(a4)+
        .word   $0004,$01A4            ; 0344DA ori.b #$A4,d4
        bne.w   $03450C                ; 0344DE
        filler  42                     ; 0344E2
        move.w  #$009C, 212(a4)        ; 03450C
        jsr     $12CB0.l               ; 034512
