; child at A1: action $1F variant $0182, aux byte $5C, layer bit 4, screen y
        org     $023D6C
        move.w  #$001F, 112(a1)         ; 023D6C
        move.w  #$0182, 114(a1)         ; 023D72
        move.b  #$5C, 58(a1)            ; 023D78
        ori.b   #$10, 59(a1)            ; 023D7E
        move.w  38(a4), 38(a1)          ; 023D84
