; data read as code: a ladder of branches on the flags to odd addresses and onto a line-F
; and an illegal opcode, then steps of D3.b down by 2 that repeat while not negative and
; lead back to the ladder; the record at $2E5CE2 before the ladder loads A6 from the word at
; (A5), ORs $66 into the byte below A0 and reads the long at A0 back into D0
        org     $2E5CDC
        move.b  d1, d4                 ; 2E5CDC
        bra.s  $2E5CEE                 ; 2E5CDE
        filler  2                      ; 2E5CE0
        move.b  d1, d4                 ; 2E5CE2
        movea.w (a5), a6               ; 2E5CE4
        ori.b   #$66, -(a0)            ; 2E5CE6
        move.l  (a0)+, d0              ; 2E5CEA
        subq.b  #2, d3                 ; 2E5CEC
        .word   $6500,$0075            ; 2E5CEE bcs.w $2E5D65
        .word   $6900,$00AB            ; 2E5CF2 bvs.w $2E5D9F
        .word   $6700,$0081            ; 2E5CF6 beq.w $2E5D79
        .word   $6B00,$00CD            ; 2E5CFA bmi.w $2E5DC9
        .word   $6D00,$0037            ; 2E5CFE blt.w $2E5D37
        bhi.w  $2E5DA4                 ; 2E5D02
        bne.w  $2E5E4C                 ; 2E5D06
        subq.b  #2, d3                 ; 2E5D0A
        bcs.s  $2E5CDC                 ; 2E5D0C
        bra.s  $2E5D1A                 ; 2E5D0E
        filler  10                     ; 2E5D10
        subq.b  #2, d3                 ; 2E5D1A
        bpl.s  $2E5D1A                 ; 2E5D1C
        bra.s  $2E5D50                 ; 2E5D1E
        filler  48                     ; 2E5D20
        subq.b  #2, d3                 ; 2E5D50
        bpl.s  $2E5D50                 ; 2E5D52
        bra.w   $2E5CDC                ; 2E5D54
        filler  76                     ; 2E5D58
        .word   $F000                  ; 2E5DA4 line F
        filler  166                    ; 2E5DA6
        .word   $4AFC                  ; 2E5E4C illegal
