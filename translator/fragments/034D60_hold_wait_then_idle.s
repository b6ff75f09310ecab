; the frame tail until the animation holds, then back to the idle state
        org     $034D60
        tst.b   124(a4)                 ; 034D60 hold bit
        bpl.w   $033892                 ; 034D64 frame tail
        jmp     $1ADE2.l                ; 034D68 return to idle
