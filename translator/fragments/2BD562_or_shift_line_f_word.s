; data read as code: ORs into D2.b, a byte copy, a word in memory halved through -(A0), D0 set
; to -8, then a branch onto a line-F opcode
        org     $2BD562
        ori.b   #$60, d2               ; 2BD562
        move.b  d1, d0                 ; 2BD566
        ori.b   #$AF, d2               ; 2BD568
        asr.w   -(a0)                  ; 2BD56C
        ori.b   #$B6, d2               ; 2BD56E
        moveq   #-8, d0                ; 2BD572
        bra.w   $2BD628                ; 2BD574
        filler  176                    ; 2BD578
        .word   $F000                  ; 2BD628 line F
