; words read as code: A7 loaded from D3.w, D5.w, D6.w and D7.w in turn, long reads below A0, a
; square of D0.w, D4 stored as two bytes at A1+$20 and A1+$22, a copy, an OR and a shift of the
; word below A0, in a loop of 14 instructions that nothing ends
        org     $2BCF48
        movea.w d3, a7                 ; 2BCF48
        move.l  -(a0), d0              ; 2BCF4A
        movea.w d5, a7                 ; 2BCF4C
        tst.w   d0                     ; 2BCF4E
        movea.w d6, a7                 ; 2BCF50
        mulu.w  d0, d0                 ; 2BCF52
        movea.w d7, a7                 ; 2BCF54
        movep.w d4, $20(a1)            ; 2BCF56
        move.l  -(a0), d0              ; 2BCF5A
        move.b  d1, d0                 ; 2BCF5C
        ori.b   #$48, d2               ; 2BCF5E
        asr.w   -(a0)                  ; 2BCF62
        nop                            ; 2BCF64
        bra.s   $2BCF48                ; 2BCF66
