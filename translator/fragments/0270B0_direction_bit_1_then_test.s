; direction bit 1 into the input byte, then the test of bit 1 of +244
        org     $0270B0
        ori.b   #$02, (a6)              ; 0270B0
        bsr.w   $0267F4                 ; 0270B4
