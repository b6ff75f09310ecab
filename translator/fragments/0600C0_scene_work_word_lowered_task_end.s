; scene work word lowered, task end
        org     $0600C0
        subq.w  #1, $5D2(a5)            ; 0600C0
        jmp     $2C2C.w                 ; 0600C4
