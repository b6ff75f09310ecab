; scene timer in two auxiliary records; at its end the next handlers
        org     $052060
        subi.l  #$0000AAAB, $31CE(a5)   ; 052060
        subi.l  #$0000AAAB, $32CE(a5)   ; 052068
        bpl.s   $0520A0                 ; 052070
        clr.l   $30CE(a5)               ; 052072
        clr.l   $31CE(a5)               ; 052076
        clr.l   $32CE(a5)               ; 05207A
        clr.l   $33CE(a5)               ; 05207E
        move.l  #$0005218E, $31AE(a5)   ; 052082
        move.l  #$0005224A, $32AE(a5)   ; 05208A
        move.l  #$0004FAFA, (a4)        ; 052092
        andi.b  #$FB, $283A(a5)         ; 052098
        bra.s   $052112                 ; 05209E
        bsr.w   $052992                 ; 0520A0
