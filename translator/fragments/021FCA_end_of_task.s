; handler $021FCA: the task ends
        org     $021FCA
        jmp     $2C2C.w                 ; 021FCA
