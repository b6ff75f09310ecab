; bit 5 of the hold byte set: attribute index, byte +238 and the action
; word kept in the work bytes, then the action selection; clear: the end
; of a move at $00F728
        org     $00F6D4
        btst    #5, 124(a4)             ; 00F6D4
        beq.w   $00F728                 ; 00F6DA
        move.b  239(a4), 210(a4)        ; 00F6DE
        move.b  238(a4), 211(a4)        ; 00F6E4
        move.w  114(a4), 212(a4)        ; 00F6EA
        bsr.w   $010696                 ; 00F6F0
