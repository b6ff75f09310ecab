; computer-opponent input step: a table of word pairs (read as code from $026008 they are MOVE.B
; (d16,A0),D6 instructions; from $026012 the same words read as MOVE.W $28(A4,D1.L),D0, then
; MOVEA.W D0,A4 at $026046), then A6 := A0 and the level gate and event test at $0260C0
        org     $026008
        .word   $1C28                   ; 026008
        .word   $5054                   ; 02600A
        .word   $1C28                   ; 02600C
        .word   $3034                   ; 02600E
        .word   $1C28                   ; 026010
        .word   $3034                   ; 026012 from here: MOVE.W $28(A4,D1.L),D0 thirteen times
        .word   $1C28                   ; 026014
        .word   $3034                   ; 026016
        .word   $1C28                   ; 026018
        .word   $3034                   ; 02601A
        .word   $1C28                   ; 02601C
        .word   $3034                   ; 02601E
        .word   $1C28                   ; 026020
        .word   $3034                   ; 026022
        .word   $1C28                   ; 026024
        .word   $3034                   ; 026026
        .word   $1C28                   ; 026028
        .word   $3034                   ; 02602A
        .word   $1C28                   ; 02602C
        .word   $3034                   ; 02602E
        .word   $1C28                   ; 026030
        .word   $3034                   ; 026032
        .word   $1C28                   ; 026034
        .word   $3034                   ; 026036
        .word   $1C28                   ; 026038
        .word   $3034                   ; 02603A
        .word   $1C28                   ; 02603C
        .word   $3034                   ; 02603E
        .word   $1C28                   ; 026040
        .word   $3034                   ; 026042
        .word   $1C28                   ; 026044
        .word   $3840                   ; 026046 MOVEA.W D0,A4 from $026012
        .word   $1C28                   ; 026048 MOVE.B $3034(A0),D6
        .word   $3034                   ; 02604A
        movea.l a0, a6                  ; 02604C
        bra.w   $0260C0                 ; 02604E
