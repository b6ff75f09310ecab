; the frame tail until the animation holds, then back to the idle state
        org     $03A362
        tst.b   124(a4)                 ; 03A362 hold bit
        bpl.w   $0389AE                 ; 03A366 frame tail
        jmp     $1ADE2.l                ; 03A36A return to idle
