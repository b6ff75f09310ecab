; Countdown on obj_var_a (+210): while it stays non-negative, the shared RTS at $0111AC.
        org     $0142C6
        subq.w  #1, 210(a4)             ; 0142C6
        bpl.w   $0111AC                 ; 0142CA
