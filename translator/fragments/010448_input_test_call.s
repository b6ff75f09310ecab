; per-turn input test of the charge state
        org     $010448
        jsr     $010ADE(pc)             ; 010448 returns to 01044C
