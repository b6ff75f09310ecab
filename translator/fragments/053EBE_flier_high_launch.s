; flying actor: after the countdown a launch from x -16 at the first
; auxiliary record's height + 84, 4.5 to the right and 2.0 up; the state
; $053EFC slows by $800 a frame and moves under gravity
        org     $053EBE
        subq.w  #1, 210(a4)             ; 053EBE
        bmi.s   $053EC6                 ; 053EC2
        rts                             ; 053EC4
        move.w  $31CA(a5), 28(a4)       ; 053EC6
        addi.w  #84, 28(a4)             ; 053ECC
        move.w  #$FFF0, 24(a4)          ; 053ED2
        move.w  #0, 32(a4)              ; 053ED8
        move.l  #$00048000, 80(a4)      ; 053EDE
        move.l  #$00020000, 88(a4)      ; 053EE6
        move.l  #$00000C00, 92(a4)      ; 053EEE
        move.l  #$00053EFC, (a4)        ; 053EF6
        subi.l  #$00000800, 80(a4)      ; 053EFC
        move.l  80(a4), d0              ; 053F04
        add.l   d0, 24(a4)              ; 053F08
        jsr     $2F34.w                 ; 053F0C vertical motion step
