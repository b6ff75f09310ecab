; with a side under input control, bit 0 of A5+$6219 cleared; then the scene's
; go-on flag
        org     $057060
        beq.s   $057068                 ; 057060 no side under input control
        bclr    #0, $6219(a5)           ; 057062
        move.b  #$FF, $5D1(a5)          ; 057068
        rts                             ; 05706E
