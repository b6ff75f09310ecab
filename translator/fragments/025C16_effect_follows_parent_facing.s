; Effect state: the parent's facing each frame, animated until the held
; frame ends the task; $025C50 (after the placement call) enters it.
        org     $025C16
        movea.l 132(a4), a3             ; 025C16
        move.b  49(a3), 49(a4)          ; 025C1A
        tst.b   124(a4)                 ; 025C20
        bmi.s   $025C2E                 ; 025C24
        jsr     $4D50.w                 ; 025C26 animation step
        jmp     $5152.w                 ; 025C2A display request
        jmp     $2C2C.w                 ; 025C2E task free
