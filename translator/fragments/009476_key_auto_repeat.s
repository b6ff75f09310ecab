; key auto-repeat over the eight bits of D0.b (bit 7 first): A0 = the hold
; counters, A1 = the repeat byte (starting as the pressed byte two below it);
; a bit held past the delay A5+$5A80 repeats every A5+$5A81 frames
        org     $009476
        moveq   #7, d1                  ; 009476
        move.b  -2(a1), (a1)            ; 009478
        addq.b  #1, (a0)+               ; 00947C counter, saturating at $FF
        bne.s   $009486                 ; 00947E
        move.b  #$FF, -1(a0)            ; 009480
        rol.b   #1, d0                  ; 009486 this bit into C
        bcs.s   $00948E                 ; 009488
        clr.b   -1(a0)                  ; 00948A released: counter cleared
        move.b  -1(a0), d5              ; 00948E
        cmp.b   $5A80(a5), d5           ; 009492 repeat delay
        bls.s   $0094A8                 ; 009496
        bset    d1, (a1)                ; 009498 repeat
        move.b  $5A81(a5), d5           ; 00949A repeat rate
        sub.b   d5, -1(a0)              ; 00949E
        bcc.s   $0094A8                 ; 0094A2
        clr.b   -1(a0)                  ; 0094A4
        dbra    d1, $00947C             ; 0094A8
        rts                             ; 0094AC
