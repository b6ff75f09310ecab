; data read as code: the bytes of $2C307E-$2C31CE again, $41EC higher: the record at $2C726A
; (MOVE.B D1,D4 and $31 ORed into D2.b), the ladder of odd branches, long reads below A0 with odd
; branches on the flags, compares with the long at (A3) and the word at
; $6D7E(A7), the loops of D3.b steps down by 2, and a branch onto an illegal opcode
        org     $2C726A
        move.b  d1, d4                 ; 2C726A
        ori.b   #$31, d2               ; 2C726C
        move.w  -(a0), d0              ; 2C7270
        moveq   #-48, d0               ; 2C7272
        abcd    d0, d3                 ; 2C7274
        .word   $6500,$0063            ; 2C7276 bcs.w $2C72DB
        .word   $6900,$0071            ; 2C727A bvs.w $2C72ED
        .word   $6700,$0093            ; 2C727E beq.w $2C7313
        .word   $6B00,$00CB            ; 2C7282 bmi.w $2C734F
        .word   $6D00,$00CD            ; 2C7286 blt.w $2C7355
        .word   $6200,$00CB            ; 2C728A bhi.w $2C7357
        .word   $6600,$00CF            ; 2C728E bne.w $2C735F
        .word   $6A00,$00D3            ; 2C7292 bpl.w $2C7367
        .word   $6C00,$00E3            ; 2C7296 bge.w $2C737B
        .word   $6E00,$0109            ; 2C729A bgt.w $2C73A5
        move.l  -(a0), d0              ; 2C729E
        move.b  d1, d4                 ; 2C72A0
        subq.b  #2, d3                 ; 2C72A2
        asr.l   d0, d0                 ; 2C72A4
        move.l  -(a0), d0              ; 2C72A6
        bmi.s   $2C72DB                ; 2C72A8
        cmp.l   (a3), d0               ; 2C72AA
        blt.s   $2C72ED                ; 2C72AC
        bcs.s   $2C7313                ; 2C72AE
        bhi.w   $2C734F                ; 2C72B0
        beq.w   $2C7355                ; 2C72B4
        subq.b  #2, d3                 ; 2C72B8
        bpl.s  $2C72B8                 ; 2C72BA
        cmp.w   $6D7E(a7), d0          ; 2C72BC
        bvs.w   $2C7357                ; 2C72C0
        bge.w   $2C735F                ; 2C72C4
        bls.w   $2C7367                ; 2C72C8
        bmi.w   $2C737B                ; 2C72CC
        bra.s   $2C72F6                ; 2C72D0
        filler  36                     ; 2C72D2
        subq.b  #2, d3                 ; 2C72F6
        bpl.s  $2C72F6                 ; 2C72F8
        bra.s  $2C7300                 ; 2C72FA
        filler  4                      ; 2C72FC
        subq.b  #2, d3                 ; 2C7300
        bpl.s  $2C7300                 ; 2C7302
        bra.s  $2C732C                 ; 2C7304
        filler  38                     ; 2C7306
        subq.b  #2, d3                 ; 2C732C
        bpl.s  $2C732C                 ; 2C732E
        bra.s  $2C7338                 ; 2C7330
        filler  6                      ; 2C7332
        subq.b  #2, d3                 ; 2C7338
        bpl.s  $2C7338                 ; 2C733A
        bra.s  $2C7340                 ; 2C733C
        filler  2                      ; 2C733E
        subq.b  #2, d3                 ; 2C7340
        bpl.s  $2C7340                 ; 2C7342
        bra.s  $2C734A                 ; 2C7344
        filler  4                      ; 2C7346
        subq.b  #2, d3                 ; 2C734A
        bpl.s  $2C734A                 ; 2C734C
        bra.s  $2C73B8                 ; 2C734E
        filler  104                    ; 2C7350
        .word   $4AFC                  ; 2C73B8 illegal
