; byte-script step
        org     $051230
        bsr.w   $050DBC                 ; 051230
