; two table records read as code: the first pushes D1 as a long, ORs into D3.b and shifts
; the word below A0 without branching; the second does the same and branches to an odd address
        org     $2EFD60
        move.l  d1, -(a7)              ; 2EFD60
        .word   $0003,$0000            ; 2EFD62 ori.b #0,d3
        asr.w   -(a0)                  ; 2EFD66
        .word   $0003,$0000            ; 2EFD68 ori.b #0,d3
        move.l  d1, -(a7)              ; 2EFD6C
        .word   $0003,$0000            ; 2EFD6E ori.b #0,d3
        asr.w   -(a0)                  ; 2EFD72
        .word   $6000,$2F03            ; 2EFD74 bra.w $2F2C79
