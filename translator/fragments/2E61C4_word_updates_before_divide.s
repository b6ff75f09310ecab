; words read as code: word read-modify-writes through A4, A6 and A2 with D2, D3 and D5, leading
; into the run at $2E61D0 that ends in a division and a loop
        org     $2E61C4
        add.w   d2, (a4)               ; 2E61C4
        sub.w   d3, (a6)               ; 2E61C6
        or.w    d5, (a2)               ; 2E61C8
        and.w   d2, (a4)               ; 2E61CA
        eor.w   d3, (a6)               ; 2E61CC
        add.w   d5, (a2)               ; 2E61CE
