; sprites cleared by the system ROM while bit 2 of A5+$2785 is set, else
; request 8 with A5+$2782 := 4
        org     $01B9EC
        btst    #2, $2785(a5)           ; 01B9EC
        bne.s   $01BA0A                 ; 01B9F2
        move.b  #4, $2782(a5)           ; 01B9F4
        move.w  #8, d0                  ; 01B9FA
        jsr     $6AA8.w                 ; 01B9FE returns to 01BA02
