; palette records read as code: four groups, each D4.b := D1.b and an add of 0 that clears X:
; word loads into A4 (indexed off A4, then PC-relative) with word ANDs from below A0, then
; D2.w and A1.w stored at (A4), each followed by an unsigned divide of D0 by D0.w, and a
; branch over the records to an illegal word
        org     $2706B6
        move.b  d1, d4                 ; 2706B6
        .word   $0604,$0000            ; 2706B8 addi.b #0,d4
        movea.w -64(a4,a0.w), a4       ; 2706BC
        and.w   -(a0), d0              ; 2706C0
        move.b  d1, d4                 ; 2706C2
        .word   $0604,$0000            ; 2706C4 addi.b #0,d4
        .word   $387B,$80C0            ; 2706C8 movea.w $27068A(pc,a0.w),a4
        and.w   -(a0), d0              ; 2706CC
        move.b  d1, d4                 ; 2706CE
        .word   $0604,$0000            ; 2706D0 addi.b #0,d4
        move.w  d2, (a4)               ; 2706D4
        divu.w  d0, d0                 ; 2706D6
        and.w   -(a0), d0              ; 2706D8
        move.b  d1, d4                 ; 2706DA
        .word   $0604,$0000            ; 2706DC addi.b #0,d4
        move.w  a1, (a4)               ; 2706E0
        divu.w  d0, d0                 ; 2706E2
        bra.s   $270746                ; 2706E4
        filler  96                     ; 2706E6
        .word   $4AFC                  ; 270746 illegal
