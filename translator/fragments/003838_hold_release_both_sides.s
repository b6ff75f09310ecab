; hold release of both side records: each handler swapped back, then the
; state resets of side record 1 and side record 2
        org     $003838
        ori.b   #$F4, d2                ; 003838
        lea     $100(a5), a4            ; 00383C
        bsr.w   $0039E2                 ; 003840
        nop                             ; 003844
        lea     $300(a5), a4            ; 003846
        bsr.w   $0039E2                 ; 00384A
        nop                             ; 00384E
        lea     $100(a5), a4            ; 003850
        bsr.w   $003A10                 ; 003854
        nop                             ; 003858
        lea     $300(a5), a4            ; 00385A
        bsr.w   $003A20                 ; 00385E
