; after a button test: passed, the throw with the list $01A4A0; failed, the button test of bit 7
        org     $01968E
        beq.w   $0196AA                 ; 01968E
        lea     $0001A4A0.l, a0         ; 019692
        bsr.w   $017796                 ; 019698
