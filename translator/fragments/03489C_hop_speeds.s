; hop: attribute lookup, then the first speed set or, with bit 0 of byte +228,
; the mirrored set; speed sign by facing, the action from the script word
        org     $03489C
        jsr     $012CB0.l               ; 03489C
        move.l  #$FFFD8000, 80(a4)      ; 0348A2
        move.l  #$00080000, 88(a4)      ; 0348AA
        move.l  #$00008000, 92(a4)      ; 0348B2
        move.l  #$00034948, (a4)        ; 0348BA
        btst    #0, 228(a4)             ; 0348C0
        beq.w   $0348F4                 ; 0348C6
        move.b  #1, 265(a4)             ; 0348CA
        move.b  #11, 264(a4)            ; 0348D0
        move.l  #$00028000, 80(a4)      ; 0348D6
        move.l  #$00080000, 88(a4)      ; 0348DE
        move.l  #$00008000, 92(a4)      ; 0348E6
        move.l  #$00034912, (a4)        ; 0348EE
        btst    #0, 49(a4)              ; 0348F4
        bne.w   $034902                 ; 0348FA
        neg.l   80(a4)                  ; 0348FE
        move.w  194(a4), 114(a4)        ; 034902
        jsr     $004D50.l               ; 034908
