; record words read as code: D0.b := D1.b, a bit test, D1.b |= $4F, a word popped into
; A4 + D1.w + $10, the word below A0 stored at A4 + D3 - $5F, a test of D0.b, then a branch
; onto an illegal word
        org     $291D68
        move.b  d1, d0                 ; 291D68
        btst    d2, d0                 ; 291D6A
        ori.b   #$4F, d1               ; 291D6C
        move.w  (a7)+, $10(a4,d1.w)    ; 291D70
        move.w  -(a0), -95(a4,d3.l)    ; 291D74
        tst.b   d0                     ; 291D78
        bra.s   $291DFA                ; 291D7A
        filler  126                    ; 291D7C
        .word   $4AFC                  ; 291DFA illegal
