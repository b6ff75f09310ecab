; the parent's count raised by 1, or by 3 when bit 0 of the play mode is clear;
; then the wait for 6
        org     $057306
        addq.b  #1, 209(a0)             ; 057306
        btst    #0, $2842(a5)           ; 05730A
        bne.s   $057316                 ; 057310
        addq.b  #2, 209(a0)             ; 057312
        move.l  #$0005731C, (a4)        ; 057316
