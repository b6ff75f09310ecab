; speed scaling each frame, the hold test, the last phase, then idle
        org     $029434
        move.l  #$0002943A, (a4)        ; 029434
        jsr     $01A88C.l               ; 02943A
        tst.b   124(a4)                 ; 029440
        bpl.w   $02861E                 ; 029444 frame tail
        move.w  $D6(a4), 114(a4)        ; 029448
        jsr     $004D50.l               ; 02944E
        move.l  #$0002945A, (a4)        ; 029454
        tst.b   124(a4)                 ; 02945A
        bpl.w   $02861E                 ; 02945E frame tail
        jmp     $01ADE2.l               ; 029462 back to idle
