; Moves by D0 and counts word +204 down; when it turns negative, the pending
; action and a restart with the action variant of work word +$D6.
        org     $036018
        filler  2                       ; 036018 the fragment starts at 03601A
        add.l   d0, 24(a4)              ; 03601A
        subq.w  #1, 204(a4)             ; 03601E
        bpl.w   $035530                 ; 036022
        jsr     $014A3C.l               ; 036026 pending action
        bra.s   $036090                 ; 03602C
