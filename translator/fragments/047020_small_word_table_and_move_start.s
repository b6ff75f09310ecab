; the small word table ($047020 longs, $04704C words) that ends on the opcode of the call
; of $01AB70, then the move start gated by its state code: Z set goes back to the idle
; state at $01AF1C, code 1 takes move 1 ($0469BC) with byte 133 := byte 131 / 2,
; otherwise move 2 (request $03B8 with the buttons of byte 131)
        org     $047020
        .word   $0023,$004A             ; 047020 ori.b #$4A, -(a3)
        .word   $0023,$0036             ; 047024 ori.b #$36, -(a3)
        .word   $0023,$0036             ; 047028
        .word   $0023,$0036             ; 04702C
        .word   $0023,$0022             ; 047030 ori.b #$22, -(a3)
        .word   $0023,$00DE             ; 047034
        .word   $0023,$000E             ; 047038
        .word   $0023,$000E             ; 04703C
        .word   $0023,$000E             ; 047040
        .word   $0023,$000E             ; 047044
        .word   $0023,$0056             ; 047048
        .word   $0004,$0024             ; 04704C ori.b #$24, d4
        .word   $0024,$0024             ; 047050 ori.b #$24, -(a4)
        .word   $0024,$0014             ; 047054 ori.b #$14, -(a4)
        .word   $0010,$0010             ; 047058 ori.b #$10, (a0)
        .word   $0010,$0010             ; 04705C
        .word   $0018                   ; 047060 ori.b #$B9, (a0)+ with the opcode of the call
        jsr     $01AB70.l               ; 047062 its address words read as ORI.B #$70,D1 from $047064
        bne.s   $047070                 ; 047068
        jmp     $01AF1C.l               ; 04706A
        cmpi.w  #1, d0                  ; 047070
        beq.w   $048F36                 ; 047074
        jsr     $01A756.l               ; 047078
        move.b  131(a3), 420(a4)        ; 04707E
        move.w  #$03B8, d0              ; 047084
        jsr     $6AA8.w                 ; 047088
