; after the button test: failure, or the parameter list $01A48E
        org     $0193FC
        beq.w   $017A9C                 ; 0193FC
        lea     $0001A48E.l, a0         ; 019400
        bsr.w   $017796                 ; 019406
