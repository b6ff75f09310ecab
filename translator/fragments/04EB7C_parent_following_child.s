; child on its parent: placement, animation restart, the parent's reaction variant
        org     $04EB7C
        move.b  #3, 245(a4)             ; 04EB7C
        jsr     $0001A864.l             ; 04EB82
        move.w  #$FFFF, 120(a4)         ; 04EB88
        jsr     $4D50.l                 ; 04EB8E
        move.l  #$0004EB9A, (a4)        ; 04EB94
        movea.l 132(a4), a0             ; 04EB9A
        tst.b   209(a0)                 ; 04EB9E
        bpl.w   $04E14C                 ; 04EBA2
        move.w  214(a4), 114(a4)        ; 04EBA6
        jsr     $4D50.l                 ; 04EBAC
