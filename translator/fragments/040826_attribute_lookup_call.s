; attribute lookup, then the move goes on at $04082C
        org     $040826
        jsr     $12CB0.l                  ; 040826
