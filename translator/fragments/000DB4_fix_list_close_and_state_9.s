; close of a fix list edit with the sequence timer at 300 and state 9
        org     $000DB4
        move.l  a0, $10FDBE.l           ; 000DB4 fix list end pointer
        subq.b  #1, $10FDC2.l           ; 000DBA lock byte
        move.w  #300, $10FCDC.l         ; 000DC0 sequence timer
        move.w  #9, $10FCD8.l           ; 000DC8 sequence state
        rts                             ; 000DD0
