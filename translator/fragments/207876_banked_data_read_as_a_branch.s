; palette data of the banked window that reads as a short branch to the
; odd address $2078D9
        org     $207876
        .word   $6061                   ; 207876 bra.s $2078D9 when run
