; the last records of the command handlers' stub table (A6 := A0, then a branch on the flags
; the handler left) and the record $0076,$6744 (run from $0260BC it is ORI.W #$6744 with the
; next word as its index word), then the gate at $0260C0: level byte 4 or more restarts the
; decision at $025E0C; below it, a low other side (height word 16 or less) sets bit 1 of byte
; +372, and the event test at $02678E follows
        org     $0260B4
        movea.l a0, a6                 ; 0260B4
        bvs.s   $02612A                ; 0260B6 to the level test before the event test at $0267DA
        movea.l a0, a6                 ; 0260B8
        bvs.s   $02612A                ; 0260BA
        .word   $0076                  ; 0260BC ori.w #$6744, 45(a6,d0.l): index word $0C2D at $0260C0
        .word   $6744                  ; 0260BE
        cmpi.b  #4, $6826(a5)          ; 0260C0 from $0260C2 its last two words run as ori.b #$26, d4
        bge.w   $025E0C                ; 0260C6
        cmpi.w  #16, 32(a3)            ; 0260CA
        bgt.s   $0260D8                ; 0260D0
        ori.b   #2, 372(a4)            ; 0260D2
        bsr.w   $02678E                ; 0260D8
