; ends the task when the animation ends
        org     $02A9F8
        filler  2                      ; 02A9F8 the code starts at 02A9FA
        tst.b   124(a4)                ; 02A9FA
        bpl.w   $02A212                ; 02A9FE
        jmp     $00002C2C.l             ; 02AA02
