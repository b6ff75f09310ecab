; end of the vertical-blank handler
        org     $00927C
        filler  2                      ; 00927C the code starts at 00927E
        ori.b   #$B6, d6               ; 00927E
        move.b  #1, $2783(a5)          ; 009282
        movem.l (a7)+, d0-d7/a0-a6     ; 009288
        rte                            ; 00928C
