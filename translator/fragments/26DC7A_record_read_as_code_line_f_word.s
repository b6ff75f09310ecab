; palette record read as code: a long copied from A4 + $808 to A0 + $1C38, a
; branch over the rest of the record and a line-F word
        org     $26DC7A
        move.l  $808(a4), $1C38(a0)     ; 26DC7A
        bra.s   $26DCEC                 ; 26DC80
        filler  106                     ; 26DC82
        .word   $F000                   ; 26DCEC line F
