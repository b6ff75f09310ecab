; attribute lookup, then the move goes on at $041C70
        org     $041C6A
        jsr     $12CB0.l                  ; 041C6A
