; N from the on-screen test: off screen ends the task through the parent flags call, else the frame tail
        org     $033376
        bpl.w   $0326A6                 ; 033376
        jsr     $0001A8A4.l             ; 03337A
        jmp     $2C2C.w                 ; 033380
