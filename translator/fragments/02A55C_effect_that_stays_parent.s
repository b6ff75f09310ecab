; effect that stays on its parent through three animations
        org     $02A55C
        move.w  #$0506, d0             ; 02A55C
        jsr     $6AA8.w                ; 02A560
        move.b  #3, 245(a4)            ; 02A564
        move.w  #$FFFF, 120(a4)        ; 02A56A
        jsr     $4D50.l                ; 02A570
        move.l  #$0002A57C, (a4)       ; 02A576
        movea.l 132(a4), a0            ; 02A57C
        btst    #2, 226(a0)            ; 02A580
        bne.w   $02A61E                ; 02A586
        tst.b   209(a0)                ; 02A58A
        bmi.w   $02A61E                ; 02A58E
        jsr     $1A864.l               ; 02A592
        tst.b   124(a4)                ; 02A598
        bpl.w   $02A212                ; 02A59C
        andi.b  #$7F, 226(a4)          ; 02A5A0
        move.w  #$FFFF, 120(a4)        ; 02A5A6
        jsr     $4D50.l                ; 02A5AC
        move.l  #$0002A5B8, (a4)       ; 02A5B2
        movea.l 132(a4), a0            ; 02A5B8
        btst    #2, 226(a0)            ; 02A5BC
        bne.w   $02A61E                ; 02A5C2
        tst.b   209(a0)                ; 02A5C6
        bmi.w   $02A61E                ; 02A5CA
        jsr     $1A864.l               ; 02A5CE
        tst.b   124(a4)                ; 02A5D4
        bpl.w   $02A212                ; 02A5D8
        andi.b  #$7F, 226(a4)          ; 02A5DC
        move.w  214(a4), 114(a4)       ; 02A5E2
        move.w  #$FFFF, 120(a4)        ; 02A5E8
        jsr     $4D50.l                ; 02A5EE
        move.l  #$0002A5FA, (a4)       ; 02A5F4
        movea.l 132(a4), a0            ; 02A5FA
        btst    #2, 226(a0)            ; 02A5FE
        bne.w   $02A61E                ; 02A604
        tst.b   209(a0)                ; 02A608
        bmi.w   $02A61E                ; 02A60C
        jsr     $1A864.l               ; 02A610
        tst.b   124(a4)                ; 02A616
        bpl.w   $02A212                ; 02A61A
        jmp     $2C2C.w                ; 02A61E
