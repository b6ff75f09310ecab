; two-row fix-layer block, second half: columns of an upper-row word from (A0)+
; and a lower-row word from (A1)+, one long write of D0 to the cell address port each
        org     $009D1C
        addi.l  #$1F0000, d0            ; 009D1C next column, row above
        move.w  (a0)+, d0               ; 009D22
        move.l  d0, $3C0000.l           ; 009D24
        addi.l  #$10000, d0             ; 009D2A row below
        move.w  (a1)+, d0               ; 009D30
        move.l  d0, $3C0000.l           ; 009D32
        addi.l  #$1F0000, d0            ; 009D38 next column, row above
        move.w  (a0)+, d0               ; 009D3E
        move.l  d0, $3C0000.l           ; 009D40
        addi.l  #$10000, d0             ; 009D46 row below
        move.w  (a1)+, d0               ; 009D4C
        move.l  d0, $3C0000.l           ; 009D4E
        addi.l  #$1F0000, d0            ; 009D54 next column, row above
        move.w  (a0)+, d0               ; 009D5A
        move.l  d0, $3C0000.l           ; 009D5C
        addi.l  #$10000, d0             ; 009D62 row below
        move.w  (a1)+, d0               ; 009D68
        move.l  d0, $3C0000.l           ; 009D6A
        addi.l  #$1F0000, d0            ; 009D70 next column, row above
        move.w  (a0)+, d0               ; 009D76
        move.l  d0, $3C0000.l           ; 009D78
        addi.l  #$10000, d0             ; 009D7E row below
        move.w  (a1)+, d0               ; 009D84
        move.l  d0, $3C0000.l           ; 009D86
        addi.l  #$1F0000, d0            ; 009D8C next column, row above
        move.w  (a0)+, d0               ; 009D92
        move.l  d0, $3C0000.l           ; 009D94
        addi.l  #$10000, d0             ; 009D9A row below
        move.w  (a1)+, d0               ; 009DA0
        move.l  d0, $3C0000.l           ; 009DA2
        addi.l  #$1F0000, d0            ; 009DA8 next column, row above
        move.w  (a0)+, d0               ; 009DAE
        move.l  d0, $3C0000.l           ; 009DB0
        addi.l  #$10000, d0             ; 009DB6 row below
        move.w  (a1)+, d0               ; 009DBC
        move.l  d0, $3C0000.l           ; 009DBE
        addi.l  #$1F0000, d0            ; 009DC4 next column, row above
        move.w  (a0)+, d0               ; 009DCA
        move.l  d0, $3C0000.l           ; 009DCC
        addi.l  #$10000, d0             ; 009DD2 row below
        move.w  (a1)+, d0               ; 009DD8
        move.l  d0, $3C0000.l           ; 009DDA
        addi.l  #$1F0000, d0            ; 009DE0 next column, row above
        move.w  (a0)+, d0               ; 009DE6
        move.l  d0, $3C0000.l           ; 009DE8
        addi.l  #$10000, d0             ; 009DEE row below
        move.w  (a1)+, d0               ; 009DF4
        move.l  d0, $3C0000.l           ; 009DF6
        rts                             ; 009DFC
