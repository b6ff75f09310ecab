; decision step: bits 3-4 of +227 hold it; else the event test, or with bit 1 of +224 set the step count taken
        org     $0285D0
        tst.b   372(a4)                 ; 0285D0
        bmi.s   $0285F6                 ; 0285D4
        move.b  227(a4), d0             ; 0285D6
        andi.b  #$18, d0                ; 0285DA
        beq.s   $0285E2                 ; 0285DE
        rts                             ; 0285E0
        btst    #1, 224(a4)             ; 0285E2
        bne.s   $0285F6                 ; 0285E8
        bsr.w   $026796                 ; 0285EA
