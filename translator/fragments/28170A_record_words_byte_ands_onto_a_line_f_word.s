; record words read as code: D0.b := D1.b | $DD (the immediate word at $281710 reads as a
; product of D6.w with the word at (A5)+), D6.b ANDed into thirteen bytes through A5-A7
; post-incremented, A0-A7 pre-decremented and two displacements, D0.b |= $FE, then a branch
; onto a line-F word
        org     $28170A
        move.b  d1, d0                 ; 28170A
        btst    d2, d0                 ; 28170C
        .word   $0000,$CCDD            ; 28170E ori.b #$DD,d0
        and.b   d6, (a5)+              ; 281712
        and.b   d6, (a6)+              ; 281714
        and.b   d6, (a7)+              ; 281716
        and.b   d6, -(a0)              ; 281718
        and.b   d6, -(a1)              ; 28171A
        and.b   d6, -(a2)              ; 28171C
        and.b   d6, -(a3)              ; 28171E
        and.b   d6, -(a4)              ; 281720
        and.b   d6, -(a5)              ; 281722
        and.b   d6, -(a6)              ; 281724
        and.b   d6, -(a7)              ; 281726
        and.b   d6, -13015(a0)         ; 281728
        and.b   d6, $1008(a2)          ; 28172C
        btst    d2, d0                 ; 281730
        ori.b   #$FE, d0               ; 281732
        bra.s   $281798                ; 281736
        filler  96                     ; 281738
        .word   $F000                  ; 281798 line F
