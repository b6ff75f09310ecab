; slide: the horizontal speed decays by $DAAA/65536 per frame
        org     $030964
        filler  2                      ; 030964 the code starts at 030966
        .word   $0003,$096A            ; 030966 ori.b #$6A,d3 (immediate word: the low word of the handler address $03096A)
        tst.b   124(a4)                ; 03096A
        bpl.w   $02FCB6                ; 03096E
        move.w  #$0103, d0             ; 030972
        jsr     $6AA8.w                ; 030976
        move.w  212(a4), 114(a4)       ; 03097A
        jsr     $4D50.l                ; 030980
        move.l  #$0003098C, (a4)       ; 030986
        move.l  80(a4), d0             ; 03098C
        move.w  #$DAAA, d1             ; 030990
        jsr     $2DF4.l                ; 030994
        move.l  d0, 80(a4)             ; 03099A
        add.l   d0, 24(a4)             ; 03099E
        jsr     $2F34.l                ; 0309A2
