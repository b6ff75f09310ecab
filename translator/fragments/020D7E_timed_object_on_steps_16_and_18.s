; countdown, then own step + 1 with the attribute cleared; at own step 16 attribute $FD and a
; 3-frame wait, then attribute $85; at own step 18 the parent's step := 1 and the task ends
        org     $020D7E
        subq.w  #1, 210(a4)             ; 020D7E
        bmi.s   $020D86                 ; 020D82
        rts                             ; 020D84
        addq.b  #1, 209(a4)             ; 020D86
        clr.b   58(a4)                  ; 020D8A
        move.l  #$00020D94, (a4)        ; 020D8E
        cmpi.b  #16, 209(a4)            ; 020D94
        beq.s   $020D9E                 ; 020D9A
        rts                             ; 020D9C
        move.b  #$FD, 58(a4)            ; 020D9E
        move.w  #3, 210(a4)             ; 020DA4
        move.l  #$00020DB0, (a4)        ; 020DAA
        subq.w  #1, 210(a4)             ; 020DB0
        bmi.s   $020DB8                 ; 020DB4
        rts                             ; 020DB6
        move.b  #$85, 58(a4)            ; 020DB8
        move.l  #$00020DC4, (a4)        ; 020DBE
        cmpi.b  #18, 209(a4)            ; 020DC4
        beq.s   $020DCE                 ; 020DCA
        rts                             ; 020DCC
        movea.l 132(a4), a0             ; 020DCE
        move.b  #1, 209(a0)             ; 020DD2
        jmp     $2C2C.w                 ; 020DD8
