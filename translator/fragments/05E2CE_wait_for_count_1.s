; at a scene count of 1: the frame record moves to the next scene step and the
; object to $05E2EA; drawn either way
        org     $05E2CE
        cmpi.w  #1, $5D2(a5)            ; 05E2CE
        bne.w   $05DDEE                 ; 05E2D4
        move.l  #$0005DDD0, $500(a5)    ; 05E2D8
        move.l  #$0005E2EA, (a4)        ; 05E2E0
        bra.w   $05DDEE                 ; 05E2E6
