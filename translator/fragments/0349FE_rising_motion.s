; Rising motion: height speed from the long table at $034ADC, then the motion
; step with the height capped at the record's first work word.
        org     $0349FC
        filler  2                       ; 0349FC the fragment starts at 0349FE
        .word   $0000, $00D2            ; 0349FE ori.b #$D2,d0
        add.w   d0, d0                  ; 034A02
        lea     $034ADC.l, a1           ; 034A04
        move.l  0(a1,d0.w), 88(a4)      ; 034A0A
        move.w  216(a4), 114(a4)        ; 034A10
        move.w  #$FFFF, 120(a4)         ; 034A16
        jsr     $004D50.l               ; 034A1C
        move.l  #$00034A28, (a4)        ; 034A22
        move.l  80(a4), d0              ; 034A28
        add.l   d0, 24(a4)              ; 034A2C
        move.l  88(a4), d0              ; 034A30
        add.l   d0, 32(a4)              ; 034A34
        move.w  32(a4), d0              ; 034A38
        cmp.w   210(a4), d0             ; 034A3C
        bls.w   capped                  ; 034A40
        move.w  210(a4), 32(a4)         ; 034A44
capped:
        jsr     $012CB0.l               ; 034A4A attribute lookup
