; handler $029DB4: a random spark
        org     $029DB4
        bsr.w   $029EEC                 ; 029DB4
