; menu handler of entry D1: the long table $007DCE, or $007DDE when bit 2 of
; the system byte $10FDAC is set
        org     $007D4A
        add.w   d1, d1                  ; 007D4A
        add.w   d1, d1                  ; 007D4C
        lea     $007DCE.l, a0           ; 007D4E
        btst    #2, $10FDAC.l           ; 007D54
        beq.w   $007D66                 ; 007D5C
        lea     $007DDE.l, a0           ; 007D60
        movea.l 0(a0,d1.w), a0          ; 007D66
        jsr     (a0)                    ; 007D6A returns to 007D6C
        rts                             ; 007D6C
