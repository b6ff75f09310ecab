; banked data read as code: an OR into D3.b and the status word copied to
; D0 before an illegal word; further on a byte copy, an OR and an exchange
; before a branch back to the OR
        org     $2E6176
        ori.b   #$8C, d3                ; 2E6176
        move.w  sr, d0                  ; 2E617A
        .word   $4AFC                   ; 2E617C illegal
        filler  46                      ; 2E617E
        move.b  d1, d5                  ; 2E61AC
        ori.b   #$9A, d3                ; 2E61AE
        exg     d5, d5                  ; 2E61B2
        bra.s   $2E6176                 ; 2E61B4
