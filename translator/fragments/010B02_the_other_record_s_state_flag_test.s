; the other record's state flag test
        org     $010B00
        filler  2                       ; 010B00
        movea.l 182(a4), a4             ; 010B02
        bsr.w   $010AEC                 ; 010B06
