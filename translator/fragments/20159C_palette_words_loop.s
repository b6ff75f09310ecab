; palette colour words read as code: an OR into D0.b whose immediate word is the loop head, a
; long subtraction, a bit set whose bit-number word is a set-on-carry opcode, a branch on carry
; onto an illegal opcode, a read of a window byte, a compare whose flags the next OR replaces, an OR into D0.b, then the branch back
        org     $20159C
        .word   $0000,$9CA0            ; 20159C ori.b #$A0,d0
        .word   $08EF,$55EE,$4B60      ; 2015A0 bset #6,$4B60(a7)
        bcs.s   $201608                ; 2015A6
        tst.b   $20710E.l              ; 2015A8
        cmp.l   d0, d0                 ; 2015AE
        ori.b   #$68, d0               ; 2015B0
        bra.s   $20159E                ; 2015B4
        filler  82                     ; 2015B6
        .word   $4AFC                  ; 201608 illegal
