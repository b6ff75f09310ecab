; leap set-up: request words, kind 3; the first parameter set, or with bit 4 of
; obj_button_pick clear the second (gravity kept); variants, attribute lookup
        org     $02DA7A
        move.w  #176, 436(a4)           ; 02DA7A
        move.w  #24, 438(a4)            ; 02DA80
        move.b  #3, 440(a4)             ; 02DA86
        move.b  #6, 264(a4)             ; 02DA8C
        move.b  #26, 239(a4)            ; 02DA92
        move.w  #106, 246(a4)           ; 02DA98
        move.w  #128, 210(a4)           ; 02DA9E
        move.w  #131, $D6(a4)           ; 02DAA4
        move.l  #$00070000, 80(a4)      ; 02DAAA
        move.l  #$00010000, 88(a4)      ; 02DAB2
        move.l  #$00003800, 92(a4)      ; 02DABA
        btst    #4, 420(a4)             ; 02DAC2
        bne.w   $02DAF4                 ; 02DAC8
        move.b  #8, 264(a4)             ; 02DACC
        move.b  #27, 239(a4)            ; 02DAD2
        move.w  #129, 210(a4)           ; 02DAD8
        move.w  #132, $D6(a4)           ; 02DADE
        move.l  #$00090000, 80(a4)      ; 02DAE4
        move.l  #$00020000, 88(a4)      ; 02DAEC
        move.w  #130, 212(a4)           ; 02DAF4
        move.w  #133, 216(a4)           ; 02DAFA
