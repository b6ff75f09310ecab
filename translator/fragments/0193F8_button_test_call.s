; button test with the bit number left in D0
        org     $0193F8
        bsr.w   $0177E0                 ; 0193F8
