; first jump: script $0006E784, x speed, height speed and gravity from +144 of the
; parameter block, the speed negated for a clear facing bit; request from $0006E840
        org     $010534
        clr.l   d0                      ; 010534
        move.l  #$0006E784, 194(a4)     ; 010536
        move.l  144(a3), 80(a4)         ; 01053E
        add.l   d0, 80(a4)              ; 010544
        move.l  148(a3), 88(a4)         ; 010548
        move.l  152(a3), 92(a4)         ; 01054E
        btst    #0, 49(a4)              ; 010554
        bne.w   $010562                 ; 01055A
        neg.l   80(a4)                  ; 01055E
        lea     $0006E840.l, a0         ; 010562
        jsr     $014A1C.l               ; 010568
