; after the button check: a non-zero result installs the handler $05299C and
; keeps $0510A8 for later; then the edge tail
        org     $051094
        tst.b   d0                      ; 051094
        beq.s   $0510DE                 ; 051096
        move.l  #$0005299C, (a4)        ; 051098
        move.l  #$000510A8, 54(a4)      ; 05109E
        bra.s   $0510DE                 ; 0510A6
