; record words read as code: D0.b := D1.b, X cleared with N and Z from D7.b, A0 := the long
; at (A4), then on N = V the long at (A6) pushed below A0 and D6.b |= $0E before an illegal
; word, else the line-F word right behind the branch
        org     $26DBE8
        move.b  d1, d0                 ; 26DBE8
        .word   $0607,$0000            ; 26DBEA addi.b #0,d7
        movea.l (a4), a0               ; 26DBEE
        bge.s   $26DC70                ; 26DBF0
        .word   $F000                  ; 26DBF2 line F
