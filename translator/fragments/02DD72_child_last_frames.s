; last frames of a child: the frame tail until the animation holds, then the
; parent's flags are cleared and the task ends
        org     $02DD72
        tst.b   124(a4)                 ; 02DD72
        bpl.w   $02DA0C                 ; 02DD76 frame tail
        jsr     $01A8A4.l               ; 02DD7A
        jmp     $002C2C.l               ; 02DD80 task free
