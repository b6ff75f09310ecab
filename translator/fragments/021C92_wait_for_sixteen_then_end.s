; wait until the count byte reaches 16, then the parent's count := 1 and the task ends
        org     $021C92
        cmpi.b  #16, 209(a4)            ; 021C92
        bcc.s   $021C9C                 ; 021C98
        rts                             ; 021C9A
        movea.l 132(a4), a0             ; 021C9C
        move.b  #1, 209(a0)             ; 021CA0
        jmp     $2C2C.w                 ; 021CA6
