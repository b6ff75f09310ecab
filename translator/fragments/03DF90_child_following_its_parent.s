; child: ends with its parent's end mark, else placed on the parent; ends
; when its animation holds
        org     $03DF90
        move.l  #$0003DF96, (a4)        ; 03DF90
        movea.l 132(a4), a0             ; 03DF96 parent
        btst    #2, 226(a0)             ; 03DF9A end mark
        bne.w   $03DFB2                 ; 03DFA0
        jsr     $1A864.l                ; 03DFA4 placed on the parent
        tst.b   124(a4)                 ; 03DFAA hold bit
        bpl.w   $03DE26                 ; 03DFAE frame tail
        jmp     $002C2C.l               ; 03DFB2 task free
