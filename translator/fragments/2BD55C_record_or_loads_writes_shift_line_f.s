; data read as code: table records at $2BD55C-$2BD5A8 with the words $1006, $0002/$0060 and
; $0002/$00AF that decode as D0 := D6 OR 7, $60 ORed into D2.b, A0 loaded from the table word
; at $60(A0,D6.W), byte and word stores through -(A0), a MOVEP through A1, a cleared word at
; 30(A1,D0.W), a read of the open bus at $FFF8E0, the word at -(A0) halved and D0 := -8, all
; ending on the line-F word at $2BD628; $2BD568 and $2BD56E start inside instructions
        org     $2BD55C
        move.b  d6, d0                 ; 2BD55C
        ori.b   #7, d0                 ; 2BD55E
        ori.b   #$60, d2               ; 2BD562
        .word   $3070                  ; 2BD566 movea.w $60(a0,d6.w), a0
        .word   $6060                  ; 2BD568 from here: bra.s $2BD5CA
        move.b  d2, -(a0)              ; 2BD56A
        .word   $0C80                  ; 2BD56C cmpi.l #$20060, d0
        .word   $0002                  ; 2BD56E from here: ori.b #$60, d2
        .word   $0060                  ; 2BD570
        move.b  d2, -(a0)              ; 2BD572
        move.w  d2, -(a0)              ; 2BD574
        movep.w d0, 2(a1)              ; 2BD576
        bra.w   $2BD584                ; 2BD57A
        move.b  d6, d0                 ; 2BD57E
        .word   $0080                  ; 2BD580 ori.l #$1001, d0
        .word   $0000                  ; 2BD582
        .word   $1001                  ; 2BD584 from here: move.b d1, d0
        addq.b  #2, d7                 ; 2BD586
        clr.w   30(a1,d0.w)            ; 2BD588
        move.b  $FFF8E0.l, d6          ; 2BD58C
        move.b  d1, d0                 ; 2BD592
        ori.b   #$AF, d2               ; 2BD594
        move.b  d1, d0                 ; 2BD598
        ori.b   #$AF, d2               ; 2BD59A
        asr.w   -(a0)                  ; 2BD59E
        ori.b   #$B6, d2               ; 2BD5A0
        moveq   #-8, d0                ; 2BD5A4
        .word   $6000                  ; 2BD5A6 bra.w $2BD628
        .word   $0080                  ; 2BD5A8 from here: ori.l #..., d0
        filler  126                    ; 2BD5AA
        .word   $F000                  ; 2BD628 line F
