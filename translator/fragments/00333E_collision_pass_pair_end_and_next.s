; collision pass: a pair handler's end (the two lock words cleared, the
; source's first box again); the next target box, the next source box, the
; next target and the next source; both lists emptied at the end
        org     $00333E
        clr.w   $AC(a1)                 ; 00333E
        clr.w   $AA(a4)                 ; 003342
        lea     144(a1), a2             ; 003346
        bra.w   $003366                 ; 00334A
        clr.b   $5B60(a5)               ; 00334E
        addq.l  #5, a6                  ; 003352
        dbra    d7, $003216             ; 003354
        lea     -20(a6), a6             ; 003358
        addq.l  #5, a2                  ; 00335C
        dbra    d1, $003208             ; 00335E
        lea     -20(a2), a2             ; 003362
        movem.l (a7)+, a0/a3            ; 003366
        subq.w  #2, d0                  ; 00336A
        bne.w   $0031CC                 ; 00336C
        subq.w  #2, $401A(a5)           ; 003370
        bne.w   $00317C                 ; 003374
        clr.w   $401A(a5)               ; 003378
        clr.w   $401C(a5)               ; 00337C
