; the frame tail until the animation holds, then back to idle
        org     $03032A
        tst.b   124(a4)                 ; 03032A hold bit
        bpl.w   $02FCB6                 ; frame tail
        jmp     $01ADE2.l                ; return to idle
