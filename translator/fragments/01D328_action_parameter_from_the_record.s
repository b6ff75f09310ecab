; the action variant and the drawing byte from the parameter record at A3
        org     $01D328
        moveq   #0, d6                  ; 01D328
        move.b  5(a3), d6               ; 01D32A
        addi.w  #9, d6                  ; 01D32E
        move.w  d6, 114(a4)             ; 01D332
        move.b  #$90, d0                ; 01D336
        tst.b   8(a3)                   ; 01D33A
        beq.s   $01D344                 ; 01D33E
        move.b  #$AD, d0                ; 01D340
        add.b   5(a3), d0               ; 01D344
        move.b  d0, 58(a4)              ; 01D348
        rts                             ; 01D34C
