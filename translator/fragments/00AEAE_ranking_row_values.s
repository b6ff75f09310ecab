; ranking row: the value pointers of the first table, then the value writer
        org     $00AEAC
        filler  2                       ; 00AEAC
        lea     112(a4), a0             ; 00AEAE
        lea     148(a4), a1             ; 00AEB2
        bsr.w   $00B16C                 ; 00AEB6
