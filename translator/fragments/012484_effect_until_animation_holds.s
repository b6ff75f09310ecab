; effect handler: the task ends once the animation holds, else the frame tail
        org     $012484
        tst.b   124(a4)                 ; 012484
        bpl.w   $011258                 ; 012488
        jmp     $2C2C.w                 ; 01248C
