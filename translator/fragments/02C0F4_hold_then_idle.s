; frame tail until the animation holds, then back to idle
        org     $02C0F4
        tst.b   124(a4)                 ; 02C0F4
        bpl.w   $02BB38                 ; 02C0F8 frame tail
        jmp     $0001ADE2.l             ; 02C0FC
