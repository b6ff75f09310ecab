; words read as code: byte copies, a word copy off A7 and A0, an OR into D2.b and a compare of
; an open-bus byte, then a branch to an odd address
        org     $2CDF88
        move.b  d1, d0                 ; 2CDF88
        addq.b  #2, d5                 ; 2CDF8A
        sub.w   d4, d6                 ; 2CDF8C
        move.w  -8(a7,a0.w), (a0)+     ; 2CDF8E
        moveq   #96, d4                ; 2CDF92
        move.b  d1, d0                 ; 2CDF94
        ori.b   #$5A, d2               ; 2CDF96
        cmpi.b  #$F0, $F878.w          ; 2CDF9A
        .word   $6000,$1005            ; 2CDFA0 bra.w $2CEFA7
