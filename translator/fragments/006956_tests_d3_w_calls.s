; tests D3.w and calls the cell filler
        org     $006954
        filler  2                      ; 006954 the code starts at 006956
        tst.w   d3                     ; 006956
        bsr.w   $00632C                ; 006958
