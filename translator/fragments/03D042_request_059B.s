; request $059B after the hold
        org     $03D042
        move.w  #$059B, d0              ; 03D042
        jsr     $6AA8.w                 ; 03D046 returns to 03D04A
