; second side's handler from the table at A0 by its action; ends the calling task
        org     $023860
        filler  2                      ; 023860 the code starts at 023862
        .word   $0007, $4484           ; 023862 ori.b #$84, d7 (the address words of the table load)
        move.w  $370(a5), d0           ; 023866
        add.w   d0, d0                 ; 02386A
        add.w   d0, d0                 ; 02386C
        move.l  (a0,d0.w), $300(a5)    ; 02386E
        jmp     $2C2C.w                ; 023874
