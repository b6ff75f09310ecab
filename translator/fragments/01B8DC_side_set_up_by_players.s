; side set-up by the players present: the second side reads the input block
; that no player takes unless the second player plays it; the first player's
; side reads the first block; the count bytes of both side blocks cleared
        org     $01B8DC
        move.l  #$0010DA9A, $27F6(a5)   ; 01B8DC
        btst    #0, $27EE(a5)           ; 01B8E4
        beq.s   $01B8FA                 ; 01B8EA
        move.b  #0, $270(a5)            ; 01B8EC first side record's side number
        move.l  #$0010DA40, $27F2(a5)   ; 01B8F2
        btst    #1, $27EE(a5)           ; 01B8FA
        beq.s   $01B910                 ; 01B900
        move.b  #1, $470(a5)            ; 01B902 second side record's side number
        move.l  #$0010DA58, $27F6(a5)   ; 01B908
        clr.b   $2845(a5)               ; 01B910
        clr.b   $2856(a5)               ; 01B914
        jsr     $19C0.w                 ; 01B918 mode updates
