; palette records read as code: from $29ACC0 D0.b := D1.b, D5.b -= 1 and a branch on to the
; chain of backward branches ($29AD42 to $29AD2E, $29AD2E to $29AD0C, and from $29AD0C after
; (A0) |= $D5 to $29ACB4), where D0.b := D1.b, a bit test and D1.b |= $6D run onto a line-F word
        org     $29ACB4
        move.b  d1, d0                 ; 29ACB4
        btst    d2, d0                 ; 29ACB6
        ori.b   #$6D, d1               ; 29ACB8
        .word   $F000                  ; 29ACBC line F
        filler  2                      ; 29ACBE
        move.b  d1, d0                 ; 29ACC0
        .word   $0405,$0001            ; 29ACC2 subi.b #1,d5
        bra.s   $29AD42                ; 29ACC6
