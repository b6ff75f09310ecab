; palette words read as code: a branch on the carry flag; when set, word subtracts and bit
; changes below A2, at (A5), off A0 and A3 + A5, a program-ROM byte copied to (A4), D2.w := D7.w
; and D5 := 97, then an illegal word
        org     $20E124
        bcs.s   $20E166                ; 20E124
        filler  64                     ; 20E126
        subq.w  #2, -(a2)              ; 20E166
        bchg    d4, -(a2)              ; 20E168
        move.w  d7, d2                 ; 20E16A
        subi.w  #0, (a5)               ; 20E16C
        sub.w   d7, -24674(a0)         ; 20E170
        eor.w   d4, 97(a3,a5.l)        ; 20E174
        move.b  $0B61.w, (a4)          ; 20E178
        ori.w   #$9C00, 26781(a0)      ; 20E17C
        moveq   #97, d5                ; 20E182
        .word   $4AFC                  ; 20E184 illegal
