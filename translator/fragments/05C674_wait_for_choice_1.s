; wait until the scene choice is 1, then clear it and end the task
        org     $05C674
        cmpi.w  #1, $5D2(a5)            ; 05C674
        bne.s   $05C684                 ; 05C67A
        subq.w  #1, $5D2(a5)            ; 05C67C
        jmp     $2C2C.w                 ; 05C680 task free
        rts                             ; 05C684
