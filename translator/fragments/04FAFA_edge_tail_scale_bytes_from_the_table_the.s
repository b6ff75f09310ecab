; edge tail: scale bytes from the table, then edge tracking or the x clamp
        org     $04FAF8
        filler  2                       ; 04FAF8
        lea     $0007719C.l, a0         ; 04FAFA
        moveq   #0, d0                  ; 04FB00
        move.b  104(a4), d0             ; 04FB02
        move.w  #$00FF, d1              ; 04FB06
        sub.b   0(a0,d0.w), d1          ; 04FB0A
        move.b  d1, 46(a4)              ; 04FB0E
        move.b  105(a4), d0             ; 04FB12
        move.w  #$00FF, d1              ; 04FB16
        sub.b   0(a0,d0.w), d1          ; 04FB1A
        move.b  d1, 47(a4)              ; 04FB1E
        btst    #4, $283A(a5)           ; 04FB22
        bne.s   $04FB9A                 ; 04FB28
        lea     $100(a5), a1            ; 04FB2A
        bsr.w   $04F98A                 ; 04FB2E
