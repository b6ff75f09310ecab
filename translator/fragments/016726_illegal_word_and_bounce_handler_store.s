; an illegal word, and further on the bounce state's handler store (its low
; word, read on its own, branches back to the illegal word when V is set)
; with the forward branch into the shake state that it installs; between
; them the blink state: an OR into D0 whose immediate word also reads as
; TST.B $28BC(A0), the handler $016738 and its swap of the words +296 and
; +298 until byte +292 runs out
        org     $016726
        .word   $4AFC                   ; 016726 illegal
        filler  6                       ; 016728
        .word   $0000, $4A28            ; 01672E ori.b #$28, d0 (immediate word $4A28)
        move.l  #$00016738, (a4)        ; 016732
        move.w  296(a4), d0             ; 016738
        move.w  298(a4), 296(a4)        ; 01673C
        move.w  d0, 298(a4)             ; 016742
        move.w  d0, 106(a4)             ; 016746
        subq.b  #1, 292(a4)             ; 01674A
        bpl.w   $014AF2                 ; 01674E frame tail
        clr.w   106(a4)                 ; 016752
        move.l  288(a4), 308(a4)        ; 016756
        bra.w   $0169EE                 ; 01675C
        movea.l 194(a4), a0             ; 016760 script
        move.w  (a0), 114(a4)           ; 016764
        move.w  #$FFFF, 120(a4)         ; 016768
        jsr     $4D50.l                 ; 01676E animation step
        move.l  #$00016786, 54(a4)      ; 016774 state after the shake
        move.l  #$000169A4, (a4)        ; 01677C
        bra.w   $0169A4                 ; 016782
