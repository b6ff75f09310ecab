; child: the frame tail until the animation holds, then the parent's flags
; cleared (the task then ends at $03F16C)
        org     $03F158
        move.l  #$0003F15E, (a4)        ; 03F158
        tst.b   124(a4)                 ; 03F15E hold bit
        bpl.w   $03F002                 ; 03F162 frame tail
        jsr     $1A8E0.l                ; 03F166 parent flags
        jmp     $002C2C.l               ; 03F16C task free
