; jump to the task free routine
        org     $03006E
        jmp     $2C2C.w                 ; 03006E
