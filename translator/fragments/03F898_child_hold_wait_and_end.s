; child: the hold wait, then the end (the parent's flags cleared first when
; +216 is 0)
        org     $03F898
        move.l  #$0003F89E, (a4)        ; 03F898
        tst.b   124(a4)                 ; 03F89E hold bit
        bpl.w   $03F002                 ; 03F8A2 frame tail
        tst.w   216(a4)                 ; 03F8A6
        bne.w   $03F8B4                 ; 03F8AA
        jsr     $1A8A4.l                ; 03F8AE parent flags
        jmp     $002C2C.l               ; 03F8B4 task free
