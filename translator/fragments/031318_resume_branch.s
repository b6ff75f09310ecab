; back to the kept-handler resume
        org     $031318
        bra.w   $031192                 ; 031318
