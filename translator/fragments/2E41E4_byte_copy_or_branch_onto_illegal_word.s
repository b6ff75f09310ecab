; text record read as code: a byte copy, an OR into D3.b, an exchange of D0
; with itself and a branch onto the illegal word at $2E425E
        org     $2E41E4
        move.b  d1, d0                  ; 2E41E4
        ori.b   #$9D, d3                ; 2E41E6
        exg     d0, d0                  ; 2E41EA
        bra.s   $2E425E                 ; 2E41EC
