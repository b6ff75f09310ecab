; record words read as code: an endless loop: D6.b stored below A0, an exchange of D0 with
; itself, D0.b |= $01 (its immediate word $1001 at $297088 reads as D0.b := D1.b), D5.b += 1,
; the word at (A1)+ copied below A3, and the branch back to $297082
        org     $297082
        move.b  d6, -(a0)              ; 297082
        exg     d0, d0                 ; 297084
        .word   $0000,$1001            ; 297086 ori.b #$01,d0
        .word   $0605,$0001            ; 29708A addi.b #1,d5
        move.w  (a1)+, -(a3)           ; 29708E
        bra.s   $297082                ; 297090
