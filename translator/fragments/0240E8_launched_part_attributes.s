; Set-up of a launched part: byte +$D6 from the table $076B3E by its own and
; its parent's action, display key 20, the kept handler $014B9E. Read from
; $0240E8 the words decode as ORI.B #$B8,48(A0,D4.W).
        org     $0240E8
        .word   $0030                   ; 0240E8 ori.b #$B8, 48(a0,d4.w)
        .word   $00B8                   ; 0240EA
        .word   $4030                   ; 0240EC
        lea     $076B3E.l, a1           ; 0240EE
        moveq   #0, d0                  ; 0240F4
        move.w  112(a4), d0             ; 0240F6
        mulu    #29, d0                 ; 0240FA
        movea.l 132(a4), a0             ; 0240FE
        add.w   112(a0), d0             ; 024102
        move.b  0(a1,d0.w), $D6(a4)     ; 024106
        move.w  #20, 44(a4)             ; 02410C
        move.l  #$00014B9E, 174(a4)     ; 024112
