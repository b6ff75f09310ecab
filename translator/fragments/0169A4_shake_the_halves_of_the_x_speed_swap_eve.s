; shake: the halves of the x speed swap every frame into the drawing offset
        org     $0169A4
        move.l  #$00010000, 80(a4)      ; 0169A4
        move.l  #$000169B2, (a4)        ; 0169AC
        move.w  80(a4), d0              ; 0169B2
        move.w  82(a4), 80(a4)          ; 0169B6
        move.w  d0, 82(a4)              ; 0169BC
        move.w  d0, 106(a4)             ; 0169C0
        subq.b  #1, 292(a4)             ; 0169C4
        bpl.w   $014ABE                 ; 0169C8
        clr.w   106(a4)                 ; 0169CC
        move.l  54(a4), (a4)            ; 0169D0
        bra.w   $014ABE                 ; 0169D4
