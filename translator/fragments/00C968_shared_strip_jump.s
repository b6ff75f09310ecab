; auxiliary task 7: the shared sprite strip writer
        org     $00C968
        bra.w   $006E4C                 ; 00C968
