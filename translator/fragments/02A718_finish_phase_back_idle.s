; finish phase: back to idle at the animation end
        org     $02A718
        jsr     $10C04.l               ; 02A718
        move.w  214(a4), 114(a4)       ; 02A71E
        move.l  #$0002A72A, (a4)       ; 02A724
        tst.b   124(a4)                ; 02A72A
        bpl.w   $02A186                ; 02A72E
        jmp     $1ADE2.l               ; 02A732
