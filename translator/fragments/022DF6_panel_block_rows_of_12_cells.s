; rows of twelve fix-layer cells: each character byte goes into the low byte
; of the cell word, the cell address moves one column per cell and one row
; per row; the next row's characters follow 12 bytes on
        org     $022DF6
        moveq   #11, d3                 ; 022DF6 row loop
        move.b  (a1)+, d0               ; 022DF8 cell loop
        move.l  d0, $3C0000.l           ; 022DFA
        addi.l  #$00200000, d0          ; 022E00 next column
        dbf     d3, $022DF8             ; 022E06
        addi.l  #$00010000, d1          ; 022E0A next row
        move.l  d1, d0                  ; 022E10
        lea     12(a2), a2              ; 022E12
        movea.l a2, a1                  ; 022E16
        dbf     d7, $022DF6             ; 022E18
        rts                             ; 022E1C
