; data read as code: a line-F opcode, and further on a branch to itself while Z is clear that
; otherwise goes back to it
        org     $2DD7E0
        .word   $F000                  ; 2DD7E0 line F
        filler  232                    ; 2DD7E2
        nop                            ; 2DD8CA
        nop                            ; 2DD8CC
        bne.s   $2DD8CE                ; 2DD8CE
        bra.w   $2DD7E0                ; 2DD8D0
