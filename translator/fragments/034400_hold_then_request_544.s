; animation step; handler $03440C waits for the hold, then request $0544
        org     $034400
        jsr     $00004D50.l             ; 034400
        move.l  #$0003440C, (a4)        ; 034406
        tst.b   124(a4)                 ; 03440C
        bpl.w   $033892                 ; 034410
        move.w  #$0544, d0              ; 034414
        jsr     $6AA8.w                 ; 034418
