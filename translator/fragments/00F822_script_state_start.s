; state start: script pointer $0006E7BC, per-frame handler $00F834, animate
        org     $00F822
        move.l  #$0006E7BC, 194(a4)     ; 00F822
        move.l  #$0000F834, (a4)        ; 00F82A
        bra.w   $00EB0A                 ; 00F830
