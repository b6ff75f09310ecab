; on to the false exit
        org     $01A38E
        bra.w   $017A9C                 ; 01A38E
