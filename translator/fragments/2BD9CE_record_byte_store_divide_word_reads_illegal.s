; data read as code: the record at $2BD9CE, starting $1901 (MOVE.B D1,-(A4)) like the one at
; $2BD9C2, with a DIVU D0,D0 at its end; behind it the words decode as ANDs of the words
; at $2020 and $010504 into D0, an OR of $FA into D2.b, word reads through (A0)+ and -(A0), a
; MOVEP of the bytes at 2(A7) and 4(A7) into D3.w and a branch onto the illegal word at $2BDA5A
        org     $2BD9CE
        move.b  d1, -(a4)              ; 2BD9CE
        ori.b   #$E5, d2               ; 2BD9D0
        tst.b   d1                     ; 2BD9D4
        divu.w  d0, d0                 ; 2BD9D6
        and.w   $2020.w, d0            ; 2BD9D8
        and.w   $010504.l, d0          ; 2BD9DC
        ori.b   #$FA, d2               ; 2BD9E2
        and.w   (a0)+, d0              ; 2BD9E6
        move.w  -(a0), d0              ; 2BD9E8
        movep.w 2(a7), d3              ; 2BD9EA
        bra.s   $2BDA5A                ; 2BD9EE
        filler  106                    ; 2BD9F0
        .word   $4AFC                  ; 2BDA5A illegal
