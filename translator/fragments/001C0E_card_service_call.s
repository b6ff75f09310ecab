; memory-card service of the system ROM through its jump table entry $C00468,
; every register kept
        org     $001C0E
        movem.l d0-d7/a0-a6, -(a7)      ; 001C0E
        jsr     $C00468.l               ; 001C12 its low address word reads from $001C16 as SUBI.W #$4CDF,$7FFF(A0)
        movem.l (a7)+, d0-d7/a0-a6      ; 001C18
        rts                             ; 001C1C
