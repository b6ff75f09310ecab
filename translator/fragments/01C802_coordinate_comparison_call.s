; coordinate comparison call
        org     $01C800
        filler  2                       ; 01C800
        bsr.w   $01CCF4                 ; 01C802
