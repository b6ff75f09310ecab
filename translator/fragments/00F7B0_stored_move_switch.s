; stored-move switch: the same class hands the input over; else the stored
; move, the state routine $00F510 and the variant-23 end test
        org     $00F7B0
        move.b  238(a4), d1             ; 00F7B0
        cmp.b   211(a4), d1             ; 00F7B4
        beq.w   $00F954                 ; 00F7B8 input hand-over
        move.b  210(a4), 239(a4)        ; 00F7BC
        move.b  211(a4), 238(a4)        ; 00F7C2
        move.w  212(a4), 114(a4)        ; 00F7C8
        move.l  #$0000F510, 308(a4)     ; 00F7CE
        tst.b   124(a4)                 ; 00F7D6 hold bit
        bpl.w   $00EB0A                 ; 00F7DA frame tail
        andi.b  #$FA, 224(a4)           ; 00F7DE
        bra.w   $00F510                 ; 00F7E4 variant 23
