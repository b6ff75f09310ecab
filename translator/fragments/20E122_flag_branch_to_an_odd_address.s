; palette word read as code: a branch, taken with C and Z clear, to the
; odd address $20E16F, in front of the carry branch at $20E124
        org     $20E122
        .word   $624B                   ; 20E122 bhi.s $20E16F
