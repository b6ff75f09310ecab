; data of the banked window that reads as a short branch to the odd
; address $2078DB
        org     $207878
        .word   $6061                   ; 207878 bra.s $2078DB when run
