; palette record read as code: D1.b stored three times below A5 around an add of 0 to D3.b
; (X cleared) and a word read of (A3); at $27F8C8 a branch back to $27F8A0 on overflow, then
; D4 := -64, a bit test of D2, D4.b cleared, D0.b |= $81, a no-op, a compare of D6 with A0 and
; a branch over the rest of the record onto a line-F word
        org     $27F8BC
        move.b  d1, -(a5)              ; 27F8BC
        .word   $0603,$0000            ; 27F8BE addi.b #0,d3
        tst.w   (a3)                   ; 27F8C2
        move.b  d1, -(a5)              ; 27F8C4
        move.b  d1, -(a5)              ; 27F8C6
        bvs.s   $27F8A0                ; 27F8C8
        moveq   #-64, d4               ; 27F8CA
        btst    d1, d2                 ; 27F8CC
        clr.b   d4                     ; 27F8CE
        ori.b   #$81, d0               ; 27F8D0
        nop                            ; 27F8D4
        cmp.l   a0, d6                 ; 27F8D6
        bra.s   $27F91C                ; 27F8D8
        filler  66                     ; 27F8DA
        .word   $F000                  ; 27F91C line F
