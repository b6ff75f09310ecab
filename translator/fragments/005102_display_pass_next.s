; Sprite output of a record, then: the table pointer back, one record less;
; at the last one the copy pointer, the walk position and the added count
; reset.
        org     $005102
        bsr.w   $00521C                 ; 005102 sprite output
        movea.l (a7)+, a6               ; 005106
        subq.w  #1, $2E68(a5)           ; 005108
        bne.w   $0050A0                 ; 00510C
        move.l  #$00108700, $603A(a5)   ; 005110 sprite copy pointer
        move.l  #$0000FFFE, $6036(a5)   ; 005118 walk position
        clr.w   $6034(a5)               ; 005120 records added
        rts                             ; 005124
