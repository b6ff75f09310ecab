; Result count check, then the spawning step again or the closing record.
        org     $021AAA
        bsr.w   $021AD6                 ; 021AAA
        tst.w   d0                      ; 021AAE
        beq.s   $021AC0                 ; 021AB0
        bsr.w   $021958                 ; 021AB2
        cmpi.b  #2, d0                  ; 021AB6
        bne.s   $021AC0                 ; 021ABA
        bra.w   $021A34                 ; 021ABC
        lea     $021E2C.l, a0           ; 021AC0 closing record
        move.w  #$F000, d0              ; 021AC6
        jsr     $002BB8.l               ; 021ACA
        move.l  a4, 132(a1)             ; 021AD0
