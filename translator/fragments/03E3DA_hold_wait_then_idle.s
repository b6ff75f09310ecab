; the frame tail until the animation holds, then back to the idle state
        org     $03E3DA
        move.l  #$0003E3E0, (a4)        ; 03E3DA
        tst.b   124(a4)                 ; 03E3E0 hold bit
        bpl.w   $03DD9A                 ; 03E3E4 frame tail
        jmp     $1ADE2.l                ; 03E3E8 return to idle
