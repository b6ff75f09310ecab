; Fix-layer command list runner: under the lock, each list entry (a block
; address, or 0 for a block that follows inline) is run command by command
; through the table at $C1877E; a code of 14 or more ends the run. The list
; is emptied and the lock dropped at the end.
        org     $C1871E
        tst.b   $10FDC2.l               ; C1871E list lock
        bne.s   $C1875E                 ; C18724
        addq.b  #1, $10FDC2.l           ; C18726
        move.l  #$0010FECA, $10FEC6.l   ; C1872C sub-block stack
        lea     $10FF00.l, a0           ; C18736 list start
        lea     $3C0000.l, a6           ; C1873C VRAM address port
        lea     2(a6), a4               ; C18742 VRAM data port
        cmpa.l  $10FDBE.l, a0           ; C18746 list end reached?
        bcs.s   $C18760                 ; C1874C
        move.l  #$0010FF00, $10FDBE.l   ; C1874E list emptied
        clr.b   $10FDC2.l               ; C18758
        rts                             ; C1875E
        movea.l (a0)+, a1               ; C18760 block address
        move.l  a1, d4                  ; C18762
        bne.s   $C18768                 ; C18764
        movea.l a0, a1                  ; C18766 inline block
        move.b  (a1)+, d1               ; C18768 parameter byte
        moveq   #0, d0                  ; C1876A
        move.b  (a1)+, d0               ; C1876C command code
        cmpi.b  #14, d0                 ; C1876E
        bcc.s   $C1874E                 ; C18772
        lsl.w   #2, d0                  ; C18774
        movea.l $C1877E(pc,d0.w), a3    ; C18776
        jsr     (a3)                    ; C1877A
        bra.s   $C18768                 ; C1877C
