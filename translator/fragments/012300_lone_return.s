; return before the child spawner at $012302
        org     $012300
        rts                             ; 012300
