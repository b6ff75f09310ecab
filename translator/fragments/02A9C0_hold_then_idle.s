; frame tail until the animation holds, then back to idle
        org     $02A9C0
        tst.b   124(a4)                 ; 02A9C0
        bpl.w   $02A186                 ; frame tail
        jmp     $0001ADE2.l
