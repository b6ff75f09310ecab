; Placement on the parent (A3 := obj_parent; display key, facing, x mirrored by the parent's
; facing, y and height words), then handler $024D94: the task ends once the animation holds;
; otherwise x and y move by their speeds, the animation step and the display request.
        org     $024D4C
        movea.l 132(a4), a3             ; 024D4C
        move.w  44(a3), d0              ; 024D50
        add.w   d0, 44(a4)              ; 024D54
        move.b  49(a3), 49(a4)          ; 024D58
        move.w  24(a4), d0              ; 024D5E
        btst    #0, 49(a3)              ; 024D62
        beq.s   $024D6C                 ; 024D68
        neg.w   d0                      ; 024D6A
        add.w   24(a3), d0              ; 024D6C
        move.w  d0, 24(a4)              ; 024D70
        move.w  28(a3), d0              ; 024D74
        add.w   d0, 28(a4)              ; 024D78
        move.w  32(a3), 32(a4)          ; 024D7C
        move.b  #$FF, 120(a4)           ; 024D82
        move.w  #$FFFF, 46(a4)          ; 024D88
        move.l  #$00024D94, (a4)        ; 024D8E
        tst.b   124(a4)                 ; 024D94
        bmi.s   $024D48                 ; 024D98 task end
        move.l  80(a4), d0              ; 024D9A
        add.l   d0, 24(a4)              ; 024D9E obj_x
        move.l  84(a4), d0              ; 024DA2
        add.l   d0, 28(a4)              ; 024DA6 obj_y
        jsr     $4D50.w                 ; 024DAA animation step
        jmp     $5152.w                 ; 024DAE display request
