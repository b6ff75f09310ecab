; on the frame mark the facing turns and the handler skips the turn from then
; on; then the reaction decision
        org     $038F3C
        tst.b   125(a4)                 ; 038F3C frame mark
        bpl.w   $038F50                 ; 038F40
        eori.b  #1, 49(a4)              ; 038F44 turn
        move.l  #$00038F50, (a4)        ; 038F4A
        bsr.w   $038E1A                 ; 038F50 reaction decision
