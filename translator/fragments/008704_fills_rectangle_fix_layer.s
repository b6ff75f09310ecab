; fills a rectangle of fix-layer cells
        org     $008704
        move.w  2(a4), d0              ; 008704
        move.w  4(a4), d1              ; 008708
        move.w  18(a3), d2             ; 00870C
        move.w  20(a3), d3             ; 008710
        bsr.w   $0087BE                ; 008714
