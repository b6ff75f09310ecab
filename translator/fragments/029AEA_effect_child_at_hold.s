; at the hold frame an effect child with handler $029BAC, then the phase with
; obj_var_d, whose marked frame spawns a second child
        org     $029AEA
        tst.b   124(a4)                 ; 029AEA
        bpl.w   $02861E                 ; 029AEE frame tail
        andi.b  #$7F, 209(a4)           ; 029AF2
        lea     $029BAC(pc), a0         ; 029AF8 the child's handler
        nop                             ; 029AFC
        move.w  44(a4), d1              ; 029AFE
        addq.w  #8, d1                  ; 029B02
        move.w  112(a4), d2             ; 029B04
        move.w  198(a4), d3             ; 029B08
        move.w  #0, d5                  ; 029B0C
        move.w  #0, d6                  ; 029B10
        jsr     $01A7CA.l               ; 029B14
        move.w  200(a4), $D6(a1)        ; 029B1A
        move.w  216(a4), 114(a4)        ; 029B20
        jsr     $004D50.l               ; 029B26
        move.l  #$00029B32, (a4)        ; 029B2C
