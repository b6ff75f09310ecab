; on the marked frame reverse the facing once; at the animation end side input byte 0 := 1 and idle
        org     $02BEB2
        tst.b   125(a4)                 ; 02BEB2
        bpl.w   $02BB38                 ; 02BEB6
        eori.b  #1, 49(a4)              ; 02BEBA
        move.l  #$0002BEC6, (a4)        ; 02BEC0
        tst.b   124(a4)                 ; 02BEC6
        bpl.w   $02BB38                 ; 02BECA
        move.b  #1, 164(a4)             ; 02BECE
        bra.w   $02BE8E                 ; 02BED4
