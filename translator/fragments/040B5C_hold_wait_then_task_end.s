; closing wait: the frame tail until the animation holds, then the task ends
        org     $040B5C
        tst.b   124(a4)                 ; 040B5C hold bit
        bpl.w   $03FC74                 ; 040B60 frame tail
        jmp     $002C2C.l               ; 040B64 task free
