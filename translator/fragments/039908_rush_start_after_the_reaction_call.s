; the words before the reaction call (run as code from $039908 they read
; as a bit change, a peripheral load, a bit clear and an OR); the call,
; then the rush: attack class 8 and attribute index 35
        org     $039908
        .word   $015B                   ; 039908 bchg d0, (a3)+ when run
        .word   $014E                   ; 03990A movep.l 343(a6), d0 when run
        .word   $0157                   ; 03990C
        .word   $0180                   ; 03990E bclr d0, d0 when run
        .word   $0042                   ; 039910 ori.w #$4EB9, d2 when run
        jsr     $0001A756.l             ; 039912
        andi.b  #$FE, 224(a4)           ; 039918
        move.b  129(a3), 420(a4)        ; 03991E
        move.b  #14, 440(a4)            ; 039924
        move.b  #8, 264(a4)             ; 03992A
        move.b  #35, 239(a4)            ; 039930
        jsr     $00012CB0.l             ; 039936
