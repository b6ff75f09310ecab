; return point of the cursor-table look-ups: one instruction without effect
; before the cell computation at $00202E
        org     $00202C
        nop                             ; 00202C
