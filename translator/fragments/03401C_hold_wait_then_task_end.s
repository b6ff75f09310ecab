; the frame tail until the animation holds, then the task ends
        org     $03401C
        tst.b   124(a4)                 ; 03401C hold bit
        bpl.w   $03391E                 ; frame tail
        jmp     $002C2C.l                ; task free
