; Game start: the high mode bits of A5+$2785 cleared, the backdrop black,
; the system in the in-game mode, the players' system bytes set.
        org     $008972
        andi.b  #$0F, $2785(a5)         ; 008972
        clr.w   $5930(a5)               ; 008978 backdrop colour
        move.b  #0, $2782(a5)           ; 00897C
        move.b  #2, $10FDAF.l           ; 008982 game in play
        bsr.w   $008B8C                 ; 00898A
