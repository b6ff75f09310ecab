; the frame tail until the animation holds, then back to idle
        org     $02F200
        tst.b   124(a4)                 ; 02F200 hold bit
        bpl.w   $02E964                 ; frame tail
        jmp     $01ADE2.l                ; return to idle
