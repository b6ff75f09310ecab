; after the ranking insert: the call of the ranking update at $002A90
        org     $002800
        nop                             ; 002800
        bsr.w   $002A90                 ; 002802
