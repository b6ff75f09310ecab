; the displacement word of a handler store into +408, read on its own as a bit
; clear through (A0)+, then the true exit
        org     $019DEC
        .word   $0198                   ; 019DEC BCLR D0,(A0)+ (the displacement 408)
        bra.w   $017AA0                 ; 019DEE true exit
