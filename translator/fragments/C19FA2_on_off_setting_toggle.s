; Button A or B of player 1 flips the on/off setting $D00046 and shows it.
        org     $C19FA2
        move.b  $A97(a5), d0            ; C19FA2 newly pressed
        andi.b  #$30, d0                ; C19FA6 A and B
        beq.s   $C19FE4                 ; C19FAA
        move.b  d0, $3A001D.l           ; C19FAC backup RAM unlocked
        moveq   #0, d0                  ; C19FB2
        tst.b   $D00046.l               ; C19FB4
        bne.s   $C19FBE                 ; C19FBA
        moveq   #1, d0                  ; C19FBC
        move.b  d0, $D00046.l           ; C19FBE
        addq.b  #1, $AC2(a5)            ; C19FC4
        movea.l $ABE(a5), a0            ; C19FC8
        lea     $C1A002(pc), a1         ; C19FCC off
        tst.b   -$7FBA(a4)              ; C19FD0
        beq.s   $C19FDA                 ; C19FD4
        lea     $C19FE6(pc), a1         ; C19FD6 on
        move.l  a1, (a0)+               ; C19FDA
        move.l  a0, $ABE(a5)            ; C19FDC
        subq.b  #1, $AC2(a5)            ; C19FE0
        rts                             ; C19FE4
