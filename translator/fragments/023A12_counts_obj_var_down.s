; counts obj_var_a down while animating; at the end raises the parent's byte +209
        org     $023A10
        filler  2                      ; 023A10 the code starts at 023A12
        ori.w   #$00D2, $206C.w        ; 023A12
        ori.l   #$522800D1, d4         ; 023A18
        move.l  #$00023A24, (a4)       ; 023A1E
        subq.w  #1, 210(a4)            ; 023A24
        bpl.w   $023686                ; 023A28
        move.b  #1, 207(a4)            ; 023A2C
        movea.l 132(a4), a0            ; 023A32
        addq.b  #1, 209(a0)            ; 023A36
        move.l  #$00023A40, (a4)       ; 023A3A
        bsr.w   $023A7C                ; 023A40
