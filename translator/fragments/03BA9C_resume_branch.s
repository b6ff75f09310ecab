; back to the kept-handler resume
        org     $03BA9C
        bra.w   $03A8D6                 ; 03BA9C
