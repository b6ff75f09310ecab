; back to the kept-handler resume
        org     $03F172
        bra.w   $03F032                 ; 03F172
