; button test with a mask in D0.b: a direction without bit 0, a matching new button and an
; opponent with bit 1 of +224 set; the kept buttons go to A5+$670C
        org     $017802
        btst    #0, (a6)                ; 017802
        bne.s   $0177B6                 ; 017806
        move.b  (a6), d1                ; 017808
        andi.b  #$0E, d1                ; 01780A
        beq.s   $0177B6                 ; 01780E
        move.b  1(a6), d2               ; 017810
        and.b   d0, d2                  ; 017814
        beq.s   $0177B6                 ; 017816
        movea.l 182(a4), a0             ; 017818
        btst    #1, 224(a0)             ; 01781C
        beq.s   $0177B6                 ; 017822
        bset    d0, d1                  ; 017824
        move.b  d1, $670C(a5)           ; 017826
        bra.s   $0177BA                 ; 01782A
