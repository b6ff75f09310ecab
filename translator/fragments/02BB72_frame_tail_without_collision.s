; object frame tail after the animation step, without the collision lists:
; hit reaction, the other path when bit 7 of A5+$283C is set, the display
        org     $02BB72
        jsr     $00011A54.l             ; 02BB72
        btst    #7, $283C(a5)           ; 02BB78
        beq.s   $02BB8C                 ; 02BB7E
        jsr     $00013EB8.l             ; 02BB80
        bne.s   $02BB8C                 ; 02BB86
        movea.l (a4), a0                ; 02BB88 handler replaced: run it
        jmp     (a0)                    ; 02BB8A
        jmp     $00005152.l             ; 02BB8C display request
