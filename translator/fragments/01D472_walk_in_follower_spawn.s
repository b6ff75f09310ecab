; Follower spawn with every register kept: the task $01D4CE at priority
; $F000 gets the parent link, side, scale, display key one below the
; parent's, action 31 with variant 124 (125 for the second side) and the
; parent's x and y.
        org     $01D472
        movem.l d0-d7/a0-a6, -(a7)      ; 01D472
        move.w  #$F000, d0              ; 01D476
        lea     $01D4CE.l, a0           ; 01D47A
        jsr     $002BB8.l               ; 01D480 task allocation
        move.l  a4, 132(a1)             ; 01D486
        move.b  368(a4), 368(a1)        ; 01D48A
        move.w  46(a4), 46(a1)          ; 01D490
        move.w  44(a4), 44(a1)          ; 01D496
        subq.w  #1, 44(a1)              ; 01D49C
        move.w  #31, 112(a1)            ; 01D4A0
        move.w  #124, 114(a1)           ; 01D4A6
        btst    #0, 368(a1)             ; 01D4AC
        beq.s   $01D4BA                 ; 01D4B2
        move.w  #125, 114(a1)           ; 01D4B4
        move.w  24(a4), 24(a1)          ; 01D4BA
        move.w  28(a4), 28(a1)          ; 01D4C0
        movem.l (a7)+, d0-d7/a0-a6      ; 01D4C6
        rts                             ; 01D4CA
