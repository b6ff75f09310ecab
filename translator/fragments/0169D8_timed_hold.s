; timed hold: byte +292 counted down each frame, then the handler kept in +54
        org     $0169D8
        move.l  #$000169DE, (a4)        ; 0169D8
        subq.b  #1, 292(a4)             ; 0169DE
        bpl.w   $014ABE                 ; 0169E2
        move.l  54(a4), (a4)            ; 0169E6
        bra.w   $014ABE                 ; 0169EA
