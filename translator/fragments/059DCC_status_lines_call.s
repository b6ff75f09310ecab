; debug pages' common frame end: the status lines
        org     $059DCC
        bsr.w   $05B86A                 ; 059DCC
