; count D6 down into the BCD byte D7 (ABCD with X clear from the SUBQ),
; then print the two digits at $72DD in palette 12
        org     $01FFE0
        moveq   #0, d7                  ; 01FFE0
        subq.l  #1, d6                  ; 01FFE2
        bmi.w   $01FFF4                 ; 01FFE4
        .word   $203C, $0000, $0001     ; 01FFE8 move.l #1, d0
        abcd    d0, d7                  ; 01FFEE
        bra.w   $01FFE2                 ; 01FFF0
        move.w  #$72DD, d2              ; 01FFF4
        move.b  #12, $6054(a5)          ; 01FFF8
        bsr.w   $02000A                 ; 01FFFE
