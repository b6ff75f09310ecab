; after a side text: D0-D2 back; the second side's text follows (sides exchanged,
; D4 = -1) unless it was written already or bit 1 of A5+$27EE leaves it out
        org     $00175E
        movem.l (a7)+, d0-d2            ; 00175E
        tst.w   d4                      ; 001762
        bmi.s   $001776                 ; 001764
        exg     d0, d1                  ; 001766
        btst    #1, $27EE(a5)           ; 001768
        bne.w   $001776                 ; 00176E
        moveq   #-1, d4                 ; 001772
        bra.s   $00170C                 ; 001774
        rts                             ; 001776
