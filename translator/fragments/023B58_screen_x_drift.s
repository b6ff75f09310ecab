; screen x drifts by the speed word; the animation and display loop until
; the lifetime runs out, then the task ends
        org     $023B58
        move.w  80(a4), d0              ; 023B58
        add.w   d0, 36(a4)              ; 023B5C
        subq.w  #1, 210(a4)             ; 023B60
        bpl.w   $023686                 ; 023B64
        jmp     $2C2C.w                 ; 023B68
