; palette record read as code: a word branch to an odd address
        org     $271226
        .word   $6000, $100B            ; 271226 bra.w $272233
