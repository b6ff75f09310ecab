; frame tail until the animation holds; then back to idle
        org     $0295D6
        tst.b   124(a4)                 ; 0295D6
        bpl.w   $02861E                 ; 0295DA
        jmp     $0001ADE2.l             ; 0295DE
