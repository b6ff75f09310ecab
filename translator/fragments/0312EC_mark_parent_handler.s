; resident handler: the parent marked, then the on-screen test
        org     $0312EC
        filler  2                       ; 0312EC
        move.l  #$000312F4, (a4)        ; 0312EE
        jsr     $01A8C2.l               ; 0312F4
        jsr     $0129B0.l               ; 0312FA on-screen test
