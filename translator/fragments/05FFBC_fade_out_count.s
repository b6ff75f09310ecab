; fade-out task: level up and frames down each frame; after the last frame
; the menu choice word is lowered and the task freed
        org     $05FFBC
        addq.w  #1, 212(a4)             ; 05FFBC
        subq.w  #1, 210(a4)             ; 05FFC0
        bmi.s   $05FFC8                 ; 05FFC4
        rts                             ; 05FFC6
        subq.w  #1, $5D2(a5)            ; 05FFC8
        jmp     $2C2C.w                 ; 05FFCC
