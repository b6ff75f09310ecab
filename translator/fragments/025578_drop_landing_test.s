; dropped object: the task ends on landing, else animation and display request
        org     $025578
        bne.s   $02557E                 ; 025578
        jmp     $2C2C.w                 ; 02557A landed: task free
        jsr     $4D50.w                 ; 02557E
        jmp     $5152.w                 ; 025582 display request
