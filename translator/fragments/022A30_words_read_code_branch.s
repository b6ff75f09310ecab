; words read as code: a branch to an odd address, a bit clear and a call of the task-system set-up
        org     $022A30
        beq.s   $022A41                ; 022A30
        addq.b  #2, d0                 ; 022A32
        bclr    d0, $670F(a5)          ; 022A34
        jsr     $2B54.w                ; 022A38
