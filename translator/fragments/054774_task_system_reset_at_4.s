; the task system initialised once byte +209 reaches 4
        org     $054774
        cmpi.b  #4, 209(a4)             ; 054774
        beq.s   $05477E                 ; 05477A
        rts                             ; 05477C
        jsr     $002B54.l               ; 05477E task system initialisation
