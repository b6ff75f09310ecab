; palette record read as code: the stack pointer lowered by D1.w, A0 loaded
; from open bus, register loads and ORs, byte subtractions of D7 at odd
; displacements, then a line-F word
        org     $2A4A52
        suba.w  d1, a7                  ; 2A4A52
        movea.l $FC78.w, a0             ; 2A4A54
        moveq   #-4, d0                 ; 2A4A58
        moveq   #28, d6                 ; 2A4A5A
        ori.b   #$F7, d1                ; 2A4A5C
        bra.s   $2A4A6E                 ; 2A4A60
        filler  12                      ; 2A4A62
        move.b  d1, d0                  ; 2A4A6E
        ori.b   #$E7, d1                ; 2A4A70
        sub.b   d7, -24789(a2)          ; 2A4A74
        sub.b   d7, -24811(a4)          ; 2A4A78
        sub.b   d7, (a6)                ; 2A4A7C
        move.b  d1, d0                  ; 2A4A7E
        addq.b  #1, d6                  ; 2A4A80
        sub.b   d7, -32576(a5)          ; 2A4A82
        bra.w   $2A4B08                 ; 2A4A86
        filler  126                     ; 2A4A8A
        .word   $F000                   ; 2A4B08 line F
