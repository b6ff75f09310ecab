; background object: handler $05299C with $0518C0 kept; the kept handler
; clears the long A5+$30CE, installs $0529CE with $0518F0 kept, lets the scene
; move again and resets the three layer words; both end in the edge tail
        org     $0518B0
        move.l  #$0005299C, (a4)        ; 0518B0
        move.l  #$000518C0, 54(a4)      ; 0518B6 its words read from $0518B8 as ORI.B #$C0,D5 and, with the next two, ORI.B #$40,-83(A6,D4.W)
        bra.s   $051900                 ; 0518BE
        clr.l   $30CE(a5)               ; 0518C0 its displacement reads from $0518C2 as MOVE.W A6,(A0)+
        st      210(a4)                 ; 0518C4
        move.l  #$000529CE, (a4)        ; 0518C8
        move.l  #$000518F0, 54(a4)      ; 0518CE
        andi.b  #$7F, $2785(a5)         ; 0518D6 the scene moves again
        move.w  #$FF00, $30A6(a5)       ; 0518DC
        move.w  #$FF00, $30A2(a5)       ; 0518E2
        move.w  #$FF00, $30AA(a5)       ; 0518E8
        bra.s   $051900                 ; 0518EE
