; words read as code: a branch to an odd address
        org     $2BF34E
        .word   $6000,$100F            ; 2BF34E bra.w $2C035F
