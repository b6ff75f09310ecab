; vertical motion step, then the move goes on at $041102
        org     $0410FC
        jsr     $2F34.l                  ; 0410FC
