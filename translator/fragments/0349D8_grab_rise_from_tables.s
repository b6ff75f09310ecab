; the negated word at A1 as a 16.16 distance for the placement; then height 0,
; the speed / 64, variant and rise speed from the tables at $034A9C / $034ADC
        org     $0349D8
        move.w  (a1), d1                ; 0349D8
        neg.w   d1                      ; 0349DA
        swap    d1                      ; 0349DC
        clr.w   d1                      ; 0349DE
        move.l  d1, d0                  ; 0349E0
        jsr     $0001AD94.l             ; 0349E2
        clr.l   32(a4)                  ; 0349E8
        move.l  80(a4), d1              ; 0349EC
        asr.l   #6, d1                  ; 0349F0
        move.l  d1, 80(a4)              ; 0349F2
        lea     $034A9C.l, a1           ; 0349F6
        move.w  0(a1,d0.w), 210(a4)     ; 0349FC
