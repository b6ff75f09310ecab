; child: the frame tail until the animation holds, then the task ends
        org     $02FFBE
        move.l  #$0002FFC4, (a4)        ; 02FFBE
        tst.b   124(a4)                 ; 02FFC4 hold bit
        bpl.w   $02FD42                 ; 02FFC8 frame tail
        jmp     $002C2C.l               ; 02FFCC task free
