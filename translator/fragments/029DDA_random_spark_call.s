; call of the random spark routine
        org     $029DDA
        bsr.w   $029EEC                 ; 029DDA
