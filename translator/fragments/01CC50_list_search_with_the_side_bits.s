; list search: the value in D0.b against the list's bytes; a match links the
; record's byte +3 and the list entry by the other side's play bit
        org     $01CC50
        andi.w  #1, d5                  ; 01CC50
        eori.w  #1, d5                  ; 01CC54 the other side
        lea     3(a1), a3               ; 01CC58 elements
        moveq   #0, d7                  ; 01CC5C
        move.b  2(a1), d7               ; 01CC5E length
        subq.w  #1, d7                  ; 01CC62
        bmi.s   $01CC78                 ; 01CC64 empty list
        btst    #0, $2842(a5)           ; 01CC66
        bne.s   $01CC70                 ; 01CC6C
        moveq   #0, d7                  ; 01CC6E only the first element
        cmp.b   (a3)+, d0               ; 01CC70
        beq.s   $01CC7A                 ; 01CC72
        dbra    d7, $01CC70             ; 01CC74
        rts                             ; 01CC78
        btst    d5, $27EE(a5)           ; 01CC7A
        bne.s   $01CC92                 ; 01CC7E
        move.w  d0, -(a7)               ; 01CC80
        move.b  3(a6), d0               ; 01CC82
        eori.b  #1, d0                  ; 01CC86
        move.b  d0, 2(a3)               ; 01CC8A
        move.w  (a7)+, d0               ; 01CC8E
        bra.s   $01CC74                 ; 01CC90
        move.b  2(a3), d0               ; 01CC92
        eori.b  #1, d0                  ; 01CC96
        move.b  d0, 3(a6)               ; 01CC9A
        rts                             ; 01CC9E
