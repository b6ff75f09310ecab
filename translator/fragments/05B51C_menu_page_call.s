; menu page
        org     $05B51C
        bsr.w   $05B540                 ; 05B51C
