; controller wait: at a count of 1 the frame record moves to the next scene
; step and the controller ends
        org     $05DECA
        cmpi.w  #1, $5D2(a5)            ; 05DECA
        beq.s   $05DED4                 ; 05DED0
        rts                             ; 05DED2
        move.l  #$0005DDD0, $500(a5)    ; 05DED4 next scene step
        jmp     $2C2C.w                 ; 05DEDC task free
