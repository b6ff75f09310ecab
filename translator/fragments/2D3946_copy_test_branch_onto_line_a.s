; banked data read as code: a byte copy and a bit test, then a branch onto a
; line-A word
        org     $2D3946
        move.b  d6, d0                  ; 2D3946
        btst    d4, d7                  ; 2D3948
        bra.s   $2D39AC                 ; 2D394A
        filler  96                      ; 2D394C
        .word   $A000                   ; 2D39AC line A
