; previous value of a cycled menu setting: the value byte at A0 + D0.w is looked up downward
; in the eight-byte table that ends at A1 ($00831C-$008323), D2 counting the position; the
; byte before the match (the table's last byte for the first) replaces it
        org     $0082E0
        move.b  0(a0,d0.w), d1         ; 0082E0
        nop                            ; 0082E4
        moveq   #7, d2                 ; 0082E6
        subq.l  #1, a1                 ; 0082E8
        cmp.b   (a1), d1               ; 0082EA
        beq.s   $0082F2                ; 0082EC
        subq.b  #1, d2                 ; 0082EE
        bra.s   $0082E8                ; 0082F0
        subq.l  #1, a1                 ; 0082F2
        tst.b   d2                     ; 0082F4
        bne.w   $008300                ; 0082F6
        lea     $00008323.l, a1        ; 0082FA
        move.b  (a1), 0(a0,d0.w)       ; 008300
        rts                            ; 008304
