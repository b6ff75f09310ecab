; the frame tail until the animation holds, then back to idle
        org     $02FF8E
        tst.b   124(a4)                 ; 02FF8E hold bit
        bpl.w   $02FCB6                 ; frame tail
        jmp     $01ADE2.l                ; return to idle
