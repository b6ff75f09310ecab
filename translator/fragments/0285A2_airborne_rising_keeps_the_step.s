; the step goes on only while airborne and not falling
        org     $0285A2
        btst    #1, 224(a4)             ; 0285A2
        beq.s   $0285B2                 ; 0285A8
        tst.w   88(a4)                  ; 0285AA
        bmi.s   $0285B2                 ; 0285AE
        rts                             ; 0285B0
        subq.b  #1, 366(a4)             ; 0285B2
        rts                             ; 0285B6
