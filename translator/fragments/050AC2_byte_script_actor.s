; byte-script actor: counts down, takes the next variant byte, ends at a byte with bit 7 set
        org     $050AC2
        subq.w  #1, 210(a4)             ; 050AC2
        bpl.w   $050B90                 ; 050AC6
        movea.l 198(a4), a0             ; 050ACA
        clr.w   d0                      ; 050ACE
        move.b  (a0)+, d0               ; 050AD0
        bmi.s   $050AE6                 ; 050AD2
        move.w  d0, 114(a4)             ; 050AD4
        move.w  #0, 210(a4)             ; 050AD8
        move.l  a0, 198(a4)             ; 050ADE
        bra.w   $050B6C                 ; 050AE2
        move.l  #$00050AEC, (a4)        ; 050AE6
        move.w  #50, 114(a4)            ; 050AEC
        tst.b   $283A(a5)               ; 050AF2
        bpl.s   $050AFA                 ; 050AF6
        rts                             ; 050AF8
        move.w  #168, 24(a4)            ; 050AFA
        move.w  $3092(a5), 28(a4)       ; 050B00
        addi.w  #44, 28(a4)             ; 050B06
        move.l  #$00010000, 80(a4)      ; 050B0C
        move.l  #$000042C9, 84(a4)      ; 050B14
        move.w  #183, 210(a4)           ; 050B1C
        move.w  #$FF00, 212(a4)         ; 050B22
        move.l  #$00050B30, (a4)        ; 050B28
        rts                             ; 050B2E
