; Side panel block: three rows of tiles of the pattern chosen by byte +339,
; byte +340 + 1 columns wide, at the side's cell with attribute $69 or $6A;
; the width counts down once a call; then the side label writer, or the
; text step at $022BF4 when bit 4 of byte +224 is clear.
        org     $023056
        bmi.w   $0230F0                 ; 023056
        moveq   #0, d1                  ; 02305A
        moveq   #0, d2                  ; 02305C
        moveq   #0, d3                  ; 02305E
        move.b  340(a4), d1             ; 023060 width - 1
        move.b  d1, d3                  ; 023064
        lea     $07455E.l, a2           ; 023066 first side's patterns
        move.w  #$703A, d0              ; 02306C
        lea     $07451C.l, a1           ; 023070
        move.b  0(a1,d1.w), d2          ; 023076
        move.w  #$6900, d4              ; 02307A
        tst.b   d5                      ; 02307E
        beq.s   $02309A                 ; 023080
        lea     $07456A.l, a2           ; 023082 second side's patterns
        add.w   d1, d1                  ; 023088
        lea     $07452E.l, a1           ; 02308A
        move.w  0(a1,d1.w), d0          ; 023090 its cell
        moveq   #0, d2                  ; 023094
        move.w  #$6A00, d4              ; 023096
        moveq   #0, d7                  ; 02309A
        move.b  339(a4), d7             ; 02309C pattern
        andi.w  #15, d7                 ; 0230A0
        add.w   d7, d7                  ; 0230A4
        add.w   d7, d7                  ; 0230A6
        movea.l 0(a2,d7.w), a1          ; 0230A8
        adda.w  d2, a1                  ; 0230AC
        swap    d0                      ; 0230AE
        move.w  d4, d0                  ; 0230B0
        move.l  d0, d1                  ; 0230B2
        movea.l a1, a2                  ; 0230B4
        move.w  #2, d7                  ; 0230B6 three rows
        move.b  (a1)+, d0               ; 0230BA
        move.l  d0, $3C0000.l           ; 0230BC
        addi.l  #$00200000, d0          ; 0230C2 next column
        dbra    d3, $0230BA             ; 0230C8
        moveq   #0, d3                  ; 0230CC
        move.b  340(a4), d3             ; 0230CE
        addi.l  #$00010000, d1          ; 0230D2 next row
        move.l  d1, d0                  ; 0230D8
        lea     12(a2), a2              ; 0230DA
        movea.l a2, a1                  ; 0230DE
        dbra    d7, $0230BA             ; 0230E0
        subq.b  #1, 340(a4)             ; 0230E4
        bmi.w   $0230F0                 ; 0230E8
        bra.w   $023126                 ; 0230EC
        btst    #4, 224(a4)             ; 0230F0
        bne.w   $023126                 ; 0230F6
        moveq   #0, d6                  ; 0230FA
        clr.b   333(a4)                 ; 0230FC
        bra.w   $022BF4                 ; 023100
