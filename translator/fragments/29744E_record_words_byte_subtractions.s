; record words read as code: D0.b := D1.b, a bit test, D1.b |= $A9, an indexed byte read, an
; arithmetic shift of the word below A0, 3 subtracted from thirteen bytes through A2-A7
; post-incremented and A0-A6 pre-decremented with reads of (A0) between, D2.b stored below A0,
; bit tests, 3 subtracted from the byte below A7, D0.b := D6.b, and a branch to an illegal word
        org     $29744E
        move.b  d1, d0                 ; 29744E
        btst    d2, d0                 ; 297450
        ori.b   #$A9, d1               ; 297452
        move.b  -32(a0,d7.w), d0       ; 297456
        asr.w   -(a0)                  ; 29745A
        subq.b  #3, (a2)+              ; 29745C
        subq.b  #3, (a3)+              ; 29745E
        move.b  (a0), d0               ; 297460
        subq.b  #3, (a4)+              ; 297462
        subq.b  #3, (a5)+              ; 297464
        move.b  (a0), d0               ; 297466
        subq.b  #3, (a6)+              ; 297468
        subq.b  #3, (a7)+              ; 29746A
        move.b  (a0), d0               ; 29746C
        subq.b  #3, -(a0)              ; 29746E
        subq.b  #3, -(a1)              ; 297470
        move.b  (a0), d0               ; 297472
        subq.b  #3, -(a2)              ; 297474
        subq.b  #3, -(a3)              ; 297476
        move.b  (a0), d0               ; 297478
        subq.b  #3, -(a4)              ; 29747A
        subq.b  #3, -(a5)              ; 29747C
        move.b  (a0), d0               ; 29747E
        subq.b  #3, -(a6)              ; 297480
        move.b  d2, -(a0)              ; 297482
        btst    d0, d1                 ; 297484
        subq.b  #3, -(a7)              ; 297486
        move.b  d6, d0                 ; 297488
        btst    d3, d7                 ; 29748A
        nop                            ; 29748C
        nop                            ; 29748E
        bra.w   $298594                ; 297490
