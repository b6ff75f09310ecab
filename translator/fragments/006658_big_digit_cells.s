; big digit: eight fix-layer cells, four down the first column and four down
; the next, the tile stepping by $10 down a column
        org     $006658
        move.l  d0, $3C0000.l           ; 006658
        addi.l  #$00010000, d0          ; 00665E
        addi.w  #$0010, d0              ; 006664
        move.l  d0, $3C0000.l           ; 006668
        addi.l  #$00010000, d0          ; 00666E
        addi.w  #$0010, d0              ; 006674
        move.l  d0, $3C0000.l           ; 006678
        addi.l  #$00010000, d0          ; 00667E
        addi.w  #$0010, d0              ; 006684
        move.l  d0, $3C0000.l           ; 006688
        addi.l  #$001D0000, d0          ; 00668E
        addi.w  #$FFD1, d0              ; 006694
        move.l  d0, $3C0000.l           ; 006698
        addi.l  #$00010000, d0          ; 00669E
        addi.w  #$0010, d0              ; 0066A4
        move.l  d0, $3C0000.l           ; 0066A8
        addi.l  #$00010000, d0          ; 0066AE
        addi.w  #$0010, d0              ; 0066B4
        move.l  d0, $3C0000.l           ; 0066B8
        addi.l  #$00010000, d0          ; 0066BE
        addi.w  #$0010, d0              ; 0066C4
        move.l  d0, $3C0000.l           ; 0066C8
        rts                             ; 0066CE
