; scene object stopped by a button: handler $0529CE with $05055E kept for
; later, mode bit 7 cleared, then the scale and edge tail at $04FAFA
        org     $050544
        st      210(a4)                 ; 050544
        move.l  #$000529CE, (a4)        ; 050548 its immediate reads as ORI.B #$CE,D5 from $05054A
        move.l  #$0005055E, 54(a4)      ; 05054E kept handler
        andi.b  #$7F, $2785(a5)         ; 050556 from $050554: ORI.B #$2D,127(A6,D0.W)
        bra.s   $05056A                 ; 05055C from $05055A: MOVE.L D5,12(A3,D6.W)
