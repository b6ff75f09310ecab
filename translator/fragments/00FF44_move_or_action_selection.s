; after the frame hook: non-zero diverts to the chosen special move, zero selects an action
        org     $00FF44
        bne.w   $00F930                 ; 00FF44
        bsr.w   $010696                 ; 00FF48
