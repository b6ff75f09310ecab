; angle-table scaling: D0 times the system ROM word for the angle D1, rounded, sign kept
        org     $002DCC
        addi.b  #$40, d1                ; 002DCC
        andi.l  #$000000FF, d1          ; 002DD0
        tst.b   d1                      ; 002DD6
        bpl.w   $002DDE                 ; 002DD8
        neg.l   d0                      ; 002DDC
        add.w   d1, d1                  ; 002DDE
        lea     $00C04000.l, a0         ; 002DE0
        move.w  0(a0,d1.w), d1          ; 002DE6
        cmpi.w  #1, d1                  ; 002DEA
        bne.w   $002DF4                 ; 002DEE
        rts                             ; 002DF2
        tst.l   d0                      ; 002DF4
        move.w  sr, d3                  ; 002DF6
        bne.s   $002DFE                 ; 002DF8
        moveq   #0, d0                  ; 002DFA
        rts                             ; 002DFC
        bpl.s   $002E02                 ; 002DFE
        neg.l   d0                      ; 002E00
        move.w  d0, d2                  ; 002E02
        mulu    d1, d2                  ; 002E04
        addi.l  #$00008000, d2          ; 002E06
        clr.w   d2                      ; 002E0C
        swap    d2                      ; 002E0E
        swap    d0                      ; 002E10
        mulu    d1, d0                  ; 002E12
        add.l   d2, d0                  ; 002E14
        move.w  d3, ccr                 ; 002E16
        bpl.s   $002E1C                 ; 002E18
        neg.l   d0                      ; 002E1A
        rts                             ; 002E1C
