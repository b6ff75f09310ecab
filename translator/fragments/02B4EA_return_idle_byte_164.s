; return to idle with byte +164 := 1
        org     $02B4E8
        filler  2                      ; 02B4E8 the code starts at 02B4EA
        ror.l   #6, d4                 ; 02B4EA
        move.b  #1, 164(a4)            ; 02B4EC
        jmp     $1ADE2.l               ; 02B4F2
