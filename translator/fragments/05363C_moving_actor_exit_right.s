; moving actor: x and height advanced by their speeds; past x 784 the task
; ends, else the animation tail at $052AB0
        org     $05363C
        move.l  80(a4), d0              ; 05363C
        add.l   d0, 24(a4)              ; 053640
        move.l  88(a4), d0              ; 053644
        add.l   d0, 32(a4)              ; 053648
        cmpi.w  #$0310, 24(a4)          ; 05364C
        bls.w   $052AB0                 ; 053652
        jmp     $2C2C.w                 ; 053656
