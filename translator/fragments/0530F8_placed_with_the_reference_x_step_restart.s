; placed with the reference x step, restart, then resident hold until the frame flag turns negative
        org     $0530F8
        add.w   d0, 28(a4)              ; 0530F8
        move.w  $32C6(a5), d0           ; 0530FC
        andi.w  #$FC00, d0              ; 053100
        addi.w  #$0200, d0              ; 053104
        add.w   d0, 24(a4)              ; 053108
        st      118(a4)                 ; 05310C
        clr.b   124(a4)                 ; 053110
        move.l  #$0005311A, (a4)        ; 053114
        tst.b   124(a4)                 ; 05311A
        bmi.w   $05301A                 ; 05311E
        bra.w   $052AB0                 ; 053122
