; frame event: request $054D and the throw that follows; else the hold test at $04AEFE
        org     $04AE92
        tst.b   125(a4)                 ; 04AE92
        bpl.w   $04AEFE                 ; 04AE96
        andi.b  #$7F, 125(a4)           ; 04AE9A
        move.w  #$054D, d0              ; 04AEA0
        jsr     $6AA8.w                 ; 04AEA4
