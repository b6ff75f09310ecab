; side text line: mark bit D0 at A0, attribute $F600 on every other pair of frames, then the printer
        org     $014004
        move.b  d0, d3                  ; 014004
        bset    d3, (a0)                ; 014006
        btst    #1, 467(a4)             ; 014008
        beq.w   $014018                 ; 01400E
        move.w  #$F600, 464(a4)         ; 014012
        move.b  466(a4), d7             ; 014018
        bsr.w   $014044                 ; 01401C
