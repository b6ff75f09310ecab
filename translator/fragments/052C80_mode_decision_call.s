; mode decision call
        org     $052C80
        bsr.w   $052DD0                 ; 052C80
