; travel: moved by its speed until the hold, then one-shot action 1, request $0575, new speed and variant
        org     $04C338
        move.l  80(a4), d0              ; 04C338
        add.l   d0, 24(a4)              ; 04C33C
        tst.b   124(a4)                 ; 04C340
        bpl.w   $04BBB4                 ; 04C344
        move.b  #1, 442(a4)             ; 04C348
        jsr     $00014A3C.l             ; 04C34E
        move.b  #1, 442(a4)             ; 04C354
        move.w  446(a4), 444(a4)        ; 04C35A
        move.w  #$0575, d0              ; 04C360
        jsr     $6AA8.w                 ; 04C364
        move.w  #$68, 246(a4)           ; 04C368
        move.l  198(a4), 80(a4)         ; 04C36E
        move.w  212(a4), 114(a4)        ; 04C374
        jsr     $4D50.l                 ; 04C37A
        move.l  #$0004C386, (a4)        ; 04C380
        jsr     $0001A88C.l             ; 04C386
