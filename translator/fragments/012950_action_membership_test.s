; is the record's action a member of the action bit set at $012962 (D0 = 1 or 0)
        org     $012950
        move.w  112(a4), d0             ; 012950
        lea     $012962(pc), a0         ; 012954
        nop                             ; 012958
        bsr.w   $013F16                 ; 01295A
        nop                             ; 01295E
        rts                             ; 012960
