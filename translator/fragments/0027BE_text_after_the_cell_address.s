; cell address, then the text $06C7D5 with attribute $13
        org     $0027BE
        jsr     $006320.l               ; 0027BE cell address
        lea     $06C7D5.l, a0           ; 0027C4
        move.w  #$1300, d0              ; 0027CA
        move.l  #$00200000, d1          ; 0027CE
        jsr     $0061F8.l               ; 0027D4 string writer
