; Child (A1) showing a side's action: the second side's action and x 232
; when the side byte tested before is set; then A4's 120-pass count-down
; with the parent's counter raised.
        org     $0239FC
        beq.s   $023A08                 ; 0239FC first side
        move.w  $370(a5), d0            ; 0239FE second side's action
        move.w  #232, 36(a1)            ; 023A02
        addi.w  #42, d0                 ; 023A08
        move.w  d0, 114(a1)             ; 023A0C
        move.w  #120, 210(a4)           ; 023A10
        movea.l 132(a4), a0             ; 023A16
        addq.b  #1, 209(a0)             ; 023A1A
