; D0 := -1 when bits 4-6 of byte +9 of the side's record (by the long
; A5+$27F2, or A5+$27F6 for the second side) are all set.
        org     $0242F8
        lea     $27F2(a5), a6           ; 0242F8
        cmpa.l  #$00108100, a3          ; 0242FC first side record
        beq.s   $024308                 ; 024302
        lea     $27F6(a5), a6           ; 024304
        movea.l (a6), a6                ; 024308
        move.b  9(a6), d1               ; 02430A
        andi.w  #$0070, d1              ; 02430E
        cmpi.w  #$0070, d1              ; 024312
        bne.s   $02431A                 ; 024316
        moveq   #-1, d0                 ; 024318
        rts                             ; 02431A
