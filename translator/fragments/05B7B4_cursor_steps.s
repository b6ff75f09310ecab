; cursor steps from the input byte in D0: D2 the value step of the highest
; button (D -16, C +16, B -1, A +1, none 0); D0 and D1 the two direction steps
; from the tables at $0779D8 and $0779E8
        org     $05B7B4
        moveq   #-16, d2                ; 05B7B4
        btst    #7, d0                  ; 05B7B6
        bne.s   $05B7D6                 ; 05B7BA
        moveq   #16, d2                 ; 05B7BC
        btst    #6, d0                  ; 05B7BE
        bne.s   $05B7D6                 ; 05B7C2
        moveq   #-1, d2                 ; 05B7C4
        btst    #5, d0                  ; 05B7C6
        bne.s   $05B7D6                 ; 05B7CA
        moveq   #1, d2                  ; 05B7CC
        btst    #4, d0                  ; 05B7CE
        bne.s   $05B7D6                 ; 05B7D2
        moveq   #0, d2                  ; 05B7D4
        andi.w  #$000F, d0              ; 05B7D6
        lea     $0779D8.l, a0           ; 05B7DA
        move.b  0(a0,d0.w), d0          ; 05B7E0 offset of the pair
        lea     $0779E8.l, a0           ; 05B7E4
        adda.w  d0, a0                  ; 05B7EA
        move.b  (a0)+, d0               ; 05B7EC
        move.b  (a0), d1                ; 05B7EE
        ext.w   d0                      ; 05B7F0
        ext.w   d1                      ; 05B7F2
        rts                             ; 05B7F4
