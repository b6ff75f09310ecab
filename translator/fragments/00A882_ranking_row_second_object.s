; Second object of a pass: display key one below the first, mark 124; the
; next pass's x word; loop over D6.
        org     $00A882
        bsr.w   $00A990                 ; 00A882 record set-up
        subq.w  #1, 44(a1)              ; 00A886
        movem.l (a7)+, d1/d5-d7/a2-a3   ; 00A88A
        move.w  #124, 114(a1)           ; 00A88E
        move.w  0(a3,d1.w), 24(a1)      ; 00A894
        move.w  #122, 28(a1)            ; 00A89A
        addq.w  #2, d1                  ; 00A8A0
        dbf     d6, $00A836             ; 00A8A2
        rts                             ; 00A8A6
