; Three-value line: the +$D6 byte down by 2, wrapped to 4 below 0 and to 0
; above 4, then its text.
        org     $00E6EC
        subq.b  #2, $D6(a4)             ; 00E6EC
        tst.b   $D6(a4)                 ; 00E6F0
        bpl.s   $00E6FC                 ; 00E6F4
        move.b  #4, $D6(a4)             ; 00E6F6
        cmpi.b  #4, $D6(a4)             ; 00E6FC
        bls.s   $00E708                 ; 00E702
        clr.b   $D6(a4)                 ; 00E704
