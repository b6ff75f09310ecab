; border of the fix layer: the rest of column 0, column 39 from row 2, rows 0
; and 1, then rows 30 and 31, all with the cell word $03DE
        org     $00618C
        move.w  d0, -2(a0)              ; 00618C VRAM address
        move.w  #$03DE, (a0)            ; 006190
        addq.w  #1, d0                  ; 006194
        dbra    d1, $00618C             ; 006196
        move.w  #$74E2, d0              ; 00619A column 39, row 2
        moveq   #27, d1                 ; 00619E
        move.w  d0, -2(a0)              ; 0061A0
        move.w  #$03DE, (a0)            ; 0061A4
        addq.w  #1, d0                  ; 0061A8
        dbra    d1, $0061A0             ; 0061AA
        move.w  #$7000, d0              ; 0061AE row 0
        move.w  d0, d3                  ; 0061B2
        moveq   #1, d1                  ; 0061B4
        moveq   #39, d2                 ; 0061B6
        move.w  d3, -2(a0)              ; 0061B8
        move.w  #$03DE, (a0)            ; 0061BC
        addi.w  #32, d3                 ; 0061C0 next column
        dbra    d2, $0061B8             ; 0061C4
        addq.w  #1, d0                  ; 0061C8
        move.w  d0, d3                  ; 0061CA
        dbra    d1, $0061B6             ; 0061CC
        move.w  #$701E, d0              ; 0061D0 row 30
        move.w  d0, d3                  ; 0061D4
        moveq   #1, d1                  ; 0061D6
        moveq   #39, d2                 ; 0061D8
        move.w  d3, -2(a0)              ; 0061DA
        move.w  #$03DE, (a0)            ; 0061DE
        addi.w  #32, d3                 ; 0061E2
        dbra    d2, $0061DA             ; 0061E6
        addq.w  #1, d0                  ; 0061EA
        move.w  d0, d3                  ; 0061EC
        dbra    d1, $0061D8             ; 0061EE
        st      $6054(a5)               ; 0061F2
        rts                             ; 0061F6
