; the answer of the action-set test at $01293A: a member goes on to variant 4 and the facing update
        org     $00F622
        bne.w   $010042                 ; 00F622
