; close an edit of the fix list: the end pointer stored, the lock byte
; lowered, then the wait for the next vertical blank
        org     $00090E
        move.l  a0, $10FDBE.l           ; 00090E fix list end pointer
        subq.b  #1, $10FDC2.l           ; 000914 lock byte
        bsr.s   $0008C0                 ; 00091A
