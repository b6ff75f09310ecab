; both fighters into their saved states: a call, then the handler swap of
; each side record; returns D0 = -1
        org     $003800
        jsr     $022B06.l               ; 003800
        lea     $100(a5), a4            ; 003806 first side record
        bsr.w   $0039E2                 ; 00380A handler swap
        lea     $300(a5), a4            ; 00380E second side record
        nop                             ; 003812
        bsr.w   $0039E2                 ; 003814 handler swap
        moveq   #-1, d0                 ; 003818
        nop                             ; 00381A
        rts                             ; 00381C
