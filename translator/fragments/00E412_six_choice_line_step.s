; Six-choice line step after the request: D0, D1 and A0 back, then the
; value stepped by bit 0 of D0.
        org     $00E412
        bpl.s   $00E3BC                 ; 00E412
        movem.l (a7)+, d0-d1/a0         ; 00E414
        moveq   #1, d1                  ; 00E418
        andi.b  #1, d0                  ; 00E41A
        beq.s   $00E422                 ; 00E41E
        moveq   #-1, d1                 ; 00E420
        add.b   d1, 210(a4)             ; 00E422
        tst.w   d1                      ; 00E426
        bpl.s   $00E440                 ; 00E428
        cmpi.b  #3, $27EE(a5)           ; 00E42A
