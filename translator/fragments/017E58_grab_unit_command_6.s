; grab unit of command 6: completed, button C, the other fighter on the ground
        org     $017E58
        ori.b   #$20, 6(a6)             ; 017E58
        btst    #4, 6(a6)               ; 017E5E
        beq.w   $017EA4                 ; 017E64
        move.b  131(a3), d0             ; 017E68
        andi.b  #$40, d0                ; 017E6C
        beq.w   $017EA4                 ; 017E70
        movea.l 182(a4), a0             ; 017E74
        btst    #1, 224(a0)             ; 017E78
        bne.w   $017EA4                 ; 017E7E
