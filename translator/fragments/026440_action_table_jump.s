; action table jump
        org     $026440
        subq.w  #4, d0                 ; 026440
        lea     $026456(pc), a0        ; 026442
        movea.l (a0,d0.w), a0          ; 026446
        lsr.w   #2, d0                 ; 02644A
        move.b  d0, $5AF0(a5)          ; 02644C
        jmp     (a0)                   ; 026450
