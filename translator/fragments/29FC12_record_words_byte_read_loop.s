; record words read as code: an endless loop of four byte reads of (A0) into D0.b with D6
; set to $1D, $1F, $21 and $23 between them, each load followed by a no-op, then D0.b := D6.b,
; a bit test of D4, a no-op and the branch back
        org     $29FC12
        move.b  (a0), d0               ; 29FC12
        moveq   #29, d6                ; 29FC14
        nop                            ; 29FC16
        move.b  (a0), d0               ; 29FC18
        moveq   #31, d6                ; 29FC1A
        nop                            ; 29FC1C
        move.b  (a0), d0               ; 29FC1E
        moveq   #33, d6                ; 29FC20
        nop                            ; 29FC22
        move.b  (a0), d0               ; 29FC24
        moveq   #35, d6                ; 29FC26
        nop                            ; 29FC28
        move.b  d6, d0                 ; 29FC2A
        btst    d3, d4                 ; 29FC2C
        nop                            ; 29FC2E
        bra.s   $29FC12                ; 29FC30
