; no command matched: the false exit
        org     $01920E
        bra.w   $017A9C                 ; 01920E
