; animation held: back to idle; else one more animation step
        org     $029498
        filler  2                      ; 029498 the code starts at 02949A
        .word   $0002,$949E            ; 02949A ori.b #$9E,d2 (immediate word: the low word of the handler address $02949E)
        tst.b   124(a4)                ; 02949E
        bpl.w   $02861E                ; 0294A2
        jmp     $1ADE2.l               ; 0294A6
