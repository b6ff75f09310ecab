; bobbing object: bobs until the member count is 1, then fades up by 2 a
; frame (state $05E706)
        org     $05E6F2
        cmpi.w  #1, $5D2(a5)            ; 05E6F2
        bne.w   $05E81E                 ; 05E6F8 bob
        clr.w   210(a4)                 ; 05E6FC
        move.l  #$0005E706, (a4)        ; 05E700
