; the frame tail until the animation holds, then back to idle
        org     $0309E8
        tst.b   124(a4)                 ; 0309E8 hold bit
        bpl.w   $02FCB6                 ; frame tail
        jmp     $01ADE2.l                ; return to idle
