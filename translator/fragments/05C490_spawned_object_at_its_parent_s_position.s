; spawned object at its parent's position, ended with the scene
        org     $05C490
        move.w  #382, 114(a4)           ; 05C490
        move.w  #31, 112(a4)            ; 05C496
        move.w  #$0300, 44(a4)          ; 05C49C
        move.w  #$FFFF, 46(a4)          ; 05C4A2
        move.l  #$0005C4AE, (a4)        ; 05C4A8
        movea.l 132(a4), a0             ; 05C4AE
        move.l  24(a0), 24(a4)          ; 05C4B2
        move.l  28(a0), 28(a4)          ; 05C4B8
        tst.w   $5D2(a5)                ; 05C4BE
        bpl.w   $05BB8E                 ; 05C4C2
        move.l  #$00002C2C, (a4)        ; 05C4C6
        bra.w   $05BB8E                 ; 05C4CC
