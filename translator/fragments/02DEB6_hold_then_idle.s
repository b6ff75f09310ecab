; frame tail until the animation holds, then back to idle
        org     $02DEB6
        tst.b   124(a4)                 ; 02DEB6
        bpl.w   $02D980                 ; frame tail
        jmp     $0001ADE2.l
