; frame event: turn round once (this step skipped from the next frame on)
        org     $043362
        tst.b   125(a4)                 ; 043362
        bpl.w   $043376                 ; 043366
        eori.b  #1, 49(a4)              ; 04336A
