; Writes 18 column pairs through the VRAM ports: four characters with the
; word D1 below each, then 28 filler pairs.
        org     $000E64
        lea     $3C0002.l, a1           ; 000E64 VRAM data register
        move.w  #1, 2(a1)               ; 000E6A modulo 1
        moveq   #17, d7                 ; 000E70
pair:
        move.w  d0, -2(a1)              ; 000E72 VRAM address
        moveq   #3, d6                  ; 000E76
chars:
        move.b  (a0)+, d2               ; 000E78
        move.w  d2, (a1)                ; 000E7A
        nop                             ; 000E7C
        move.w  d1, (a1)                ; 000E7E
        dbra    d6, chars               ; 000E80
        moveq   #27, d6                 ; 000E84
        ori.b   #$FF, d2                ; 000E86
fill:
        move.w  d2, (a1)                ; 000E8A
        nop                             ; 000E8C
        clr.w   (a1)                    ; 000E8E
        dbra    d6, fill                ; 000E90
        addi.w  #64, d0                 ; 000E94 two columns on
        dbra    d7, pair                ; 000E98
        rts                             ; 000E9C
