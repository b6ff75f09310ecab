; the routine of the table at $00817A for the panel kind
        org     $007BB2
        jsr     $008166(pc)             ; 007BB2
