; freezing object: the freeze bit set and the handler $051CD0; at the held
; frame the interlude flag is set and the freeze bit cleared; the task ends
; while the interlude flag is negative
        org     $051CC4
        bset    #7, $2785(a5)           ; 051CC4 its displacement reads from $051CC8 as MOVE.L D5,-68(A3,D2.L)
        move.l  #$00051CD0, (a4)        ; 051CCA its words read from $051CCC as ORI.B #$D0,D5
        tst.b   124(a4)                 ; 051CD0
        bpl.s   $051CE0                 ; 051CD4
        st      $3180(a5)               ; 051CD6
        andi.b  #$7F, $2785(a5)         ; 051CDA
        tst.b   $3180(a5)               ; 051CE0
        bpl.s   $051CEA                 ; 051CE4
        jmp     $2C2C.w                 ; 051CE6 task end
        jsr     $4D50.w                 ; 051CEA animation step
