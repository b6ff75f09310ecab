; both sides done: 31 more calls, then the scene $00E5AC
        org     $00E986
        move.b  214(a4), d0             ; 00E986
        and.b   215(a4), d0             ; 00E98A
        beq.s   $00E992                 ; 00E98E
        rts                             ; 00E990
        move.w  #30, 210(a4)            ; 00E992
        move.l  #$0000E99E, (a4)        ; 00E998
        subq.w  #1, 210(a4)             ; 00E99E
        bmi.s   $00E9A6                 ; 00E9A2
        rts                             ; 00E9A4
        move.l  #$0000E5AC, $500(a5)    ; 00E9A6 next scene
        rts                             ; 00E9AE
