; spawner: row set-up, then one display task per entry through the task allocator
        org     $00A8A8
        lea     $A948.l, a3            ; 00A8A8
        lea     $A950.l, a6            ; 00A8AE
        moveq   #2, d6                 ; 00A8B4
        tst.b   1(a2)                  ; 00A8B6
        bpl.s   $00A8C4                ; 00A8BA
        lea     $A958.l, a3            ; 00A8BC
        moveq   #0, d6                 ; 00A8C2
        moveq   #0, d2                 ; 00A8C4
        movem.l d5-d7/a2, -(a7)        ; 00A8C6
        lea     $A9B4.l, a0            ; 00A8CA
        move.w  #$E000, d0             ; 00A8D0
        jsr     $2BB8.l                ; 00A8D4
        bsr.w   $00A990                ; 00A8DA
