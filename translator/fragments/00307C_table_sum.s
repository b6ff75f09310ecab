; greedy sum through the table of threshold/addend longs at $0030A2: every
; threshold that fits into what remains of D0 adds its addend to D1, until
; nothing remains; D0 := the sum
        org     $00307C
        lea     $0030A2(pc), a0         ; 00307C
        nop                             ; 003080
        cmp.l   (a0), d0                ; 003082 threshold
        bcc.w   $00308C                 ; 003084
        addq.l  #8, a0                  ; 003088 next entry
        bra.s   $003082                 ; 00308A
        add.l   4(a0), d1               ; 00308C addend
        sub.l   (a0), d0                ; 003090
        bcc.s   $00308C                 ; 003092
        sub.l   4(a0), d1               ; 003094 the last step undone
        add.l   (a0), d0                ; 003098
        tst.l   d0                      ; 00309A
        bne.s   $003082                 ; 00309C
        move.l  d1, d0                  ; 00309E
        rts                             ; 0030A0
