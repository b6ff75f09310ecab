; the displacement word of a handler store into +408, read on its own as a bit
; clear through (A0)+, then the true exit
        org     $0189EA
        .word   $0198                   ; 0189EA BCLR D0,(A0)+ (the displacement 408)
        bra.w   $017AA0                 ; 0189EC true exit
