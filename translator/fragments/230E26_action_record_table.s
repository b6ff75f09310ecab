; start of the per-action record table (records of $50 bytes); its first word
; read as code is a short branch to the odd address $230E89
        org     $230E26
        .word   $6061                   ; 230E26 bra.s $230E89 when run
