; run the code at $01290E from now on: keep it in A5+$66B6 and jump to it
        org     $01288C
        lea     $0001290E.l, a0         ; 01288C
        move.l  a0, $66B6(a5)           ; 012892
        jmp     (a0)                    ; 012896
