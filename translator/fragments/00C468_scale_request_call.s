; the scale request shared by the object states before it
        org     $00C468
        bsr.w   $00732C                 ; 00C468
