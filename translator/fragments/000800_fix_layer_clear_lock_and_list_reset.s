; fix-layer clear from its start: the fix list's lock byte raised and its end
; pointer put back to the empty list, then the clear at $000810
        org     $000800
        addq.b  #1, $10FDC2.l           ; 000800 lock byte
        move.l  #$0010FF00, $10FDBE.l   ; 000806 fix list end pointer
