; frame tail until the animation holds; then back to idle
        org     $029B9E
        tst.b   124(a4)                 ; 029B9E
        bpl.w   $02861E                 ; 029BA2
        jmp     $0001ADE2.l             ; 029BA6
