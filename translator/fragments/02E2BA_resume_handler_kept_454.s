; resume the handler kept at +454
        org     $02E2B8
        filler  2                      ; 02E2B8 the code starts at 02E2BA
        jmp     $1AF1C.l               ; 02E2BA
