; own step 8: the frame record's byte +209 := 1 and the task ends
        org     $02068A
        cmpi.b  #8, 209(a4)             ; 02068A
        beq.s   $020694                 ; 020690
        rts                             ; 020692
        move.b  #1, $5D1(a5)            ; 020694
        jmp     $2C2C.w                 ; 02069A
