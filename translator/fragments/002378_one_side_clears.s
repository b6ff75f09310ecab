; after the sides-in-use test: with exactly one side in use the byte A5+$670E
; and bit 0 of A5+$6219 are cleared
        org     $002378
        beq.s   $002380                 ; 002378 no side
        cmpi.b  #3, d0                  ; 00237A
        bne.s   $002384                 ; 00237E
        rts                             ; 002380
        illegal                         ; 002382
        clr.b   $670E(a5)               ; 002384
        andi.b  #$FE, $6219(a5)         ; 002388
        rts                             ; 00238E
