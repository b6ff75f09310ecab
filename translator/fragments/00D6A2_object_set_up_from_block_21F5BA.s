; object set-up from the parameter block $21F5BA of the banked window
        org     $00D6A2
        lea     $21F5BA.l, a0           ; 00D6A2
        jsr     $6BD2.w                 ; 00D6A8
