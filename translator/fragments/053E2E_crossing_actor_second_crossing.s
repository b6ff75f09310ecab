; crossing actor: landed, the second crossing; past x 800 the re-launch
        org     $053E2E
        bmi.w   $052AB0                 ; 053E2E still in the air
        move.l  #$00053E44, (a4)        ; 053E32
        clr.l   88(a4)                  ; 053E38
        move.l  #$FFFFFC00, 92(a4)      ; 053E3C
        addi.l  #$00000900, 80(a4)      ; 053E44 second crossing
        move.l  80(a4), d0              ; 053E4C
        add.l   d0, 24(a4)              ; 053E50
        jsr     $2F34.w                 ; 053E54 vertical step
        cmpi.w  #500, 24(a4)            ; 053E58
        bhi.w   $053E66                 ; 053E5E
        bra.w   $052AB0                 ; 053E62
        move.l  #$00053E6C, (a4)        ; 053E66
        move.l  80(a4), d0              ; 053E6C
        add.l   d0, 24(a4)              ; 053E70
        move.l  88(a4), d0              ; 053E74
        add.l   d0, 32(a4)              ; 053E78
        cmpi.w  #800, 24(a4)            ; 053E7C
        ble.w   $052AB0                 ; 053E82
        bra.w   $0538AC                 ; 053E86
