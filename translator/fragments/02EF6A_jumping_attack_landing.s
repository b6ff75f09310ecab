; jumping attack with a landing
        org     $02EF68
        filler  2                      ; 02EF68 the code starts at 02EF6A
        move.w  #128, 246(a4)          ; 02EF6A
        move.w  #145, 210(a4)          ; 02EF70
        move.w  #147, 212(a4)          ; 02EF76
        move.w  #149, 214(a4)          ; 02EF7C
        move.l  #$00038000, 80(a4)     ; 02EF82
        move.l  #$00058000, 88(a4)     ; 02EF8A
        move.l  #$00005800, 92(a4)     ; 02EF92
        btst    #5, 420(a4)            ; 02EF9A
        bne.w   $02EFDA                ; 02EFA0
        move.b  #7, 264(a4)            ; 02EFA4
        move.b  #33, 239(a4)           ; 02EFAA
        move.w  #146, 210(a4)          ; 02EFB0
        move.w  #148, 212(a4)          ; 02EFB6
        move.w  #149, 214(a4)          ; 02EFBC
        move.l  #$00050000, 80(a4)     ; 02EFC2
        move.l  #$00068000, 88(a4)     ; 02EFCA
        move.l  #$00005800, 92(a4)     ; 02EFD2
        jsr     $12CB0.l               ; 02EFDA
        btst    #0, 49(a4)             ; 02EFE0
        bne.w   $02EFEE                ; 02EFE6
        neg.l   80(a4)                 ; 02EFEA
        move.w  210(a4), 114(a4)       ; 02EFEE
        move.w  #$FFFF, 120(a4)        ; 02EFF4
        jsr     $4D50.l                ; 02EFFA
        move.l  #$0002F006, (a4)       ; 02F000
        tst.b   124(a4)                ; 02F006
        bpl.w   $02E964                ; 02F00A
        move.w  #$04BE, d0             ; 02F00E
        jsr     $6AA8.w                ; 02F012
        move.w  212(a4), 114(a4)       ; 02F016
        jsr     $4D50.l                ; 02F01C
        move.l  #$0002F028, (a4)       ; 02F022
        move.l  80(a4), d0             ; 02F028
        add.l   d0, 24(a4)             ; 02F02C
        jsr     $2F34.l                ; 02F030
        jsr     $1AC9E.l               ; 02F036
        bne.w   $02E964                ; 02F03C
        jsr     $10C04.l               ; 02F040
        move.w  #94, 246(a4)           ; 02F046
        move.w  214(a4), 114(a4)       ; 02F04C
        jsr     $4D50.l                ; 02F052
        move.l  #$0002F05E, (a4)       ; 02F058
        tst.b   124(a4)                ; 02F05E
        bpl.w   $02E964                ; 02F062
        jmp     $1ADE2.l               ; 02F066
