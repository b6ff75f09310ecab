; fix-layer cell step: advance A2 by the record's byte +6, arrange D0, D1 and D6 for the cell address
        org     $01383E
        moveq   #0, d0                  ; 01383E
        move.b  6(a1), d0               ; 013840
        adda.w  d0, a2                  ; 013844
        move.l  d6, d0                  ; 013846
        swap    d0                      ; 013848
        move.w  d0, d6                  ; 01384A
        move.w  d4, d0                  ; 01384C
        move.w  d5, d1                  ; 01384E
        jsr     $00006320.l             ; 013850
