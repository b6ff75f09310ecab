; Set-up of the three-copy display loop at $01C53C: the entry bytes, the
; speed words, D5 from bits 2 and 3 of A5+$670F.
        org     $01C514
        movem.l (a7)+, a0               ; 01C514
        lea     3(a0), a6               ; 01C518 entry bytes
        moveq   #0, d2                  ; 01C51C
        moveq   #2, d7                  ; 01C51E three copies
        lea     80(a4), a1              ; 01C520
        lea     84(a4), a2              ; 01C524
        moveq   #0, d5                  ; 01C528
        btst    #2, $670F(a5)           ; 01C52A
        bne.s   $01C53A                 ; 01C530
        btst    #3, $670F(a5)           ; 01C532
        beq.s   $01C53C                 ; 01C538
        moveq   #1, d5                  ; 01C53A
