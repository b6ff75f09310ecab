; number writer set-up for the record at A1: its row, three digits, step 2
        org     $01372E
        move.w  2(a1), d5               ; 01372E row
        moveq   #3, d6                  ; 013732
        swap    d6                      ; 013734
        moveq   #2, d7                  ; 013736
        bsr.w   $013838                 ; 013738 number writer
        nop                             ; 01373C
        rts                             ; 01373E
