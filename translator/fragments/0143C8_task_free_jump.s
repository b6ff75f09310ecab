; the task free shared by the fix-layer message handlers of this stretch
        org     $0143C8
        jmp     $2C2C.w                 ; 0143C8
