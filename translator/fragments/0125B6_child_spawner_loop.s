; Child tasks of the record at A4, D2 + 1 of them: handler $012604 with a
; random one of the first two variant words at A2, or handler $012644 with
; the third when bit 4 of the parent's byte +226 is set.
        org     $0125B6
        move.l  #$00012604, d4          ; 0125B6
        jsr     $002B2C.l               ; 0125BC random byte
        andi.l  #1, d0                  ; 0125C2
        add.w   d0, d0                  ; 0125C8
        move.w  0(a2,d0.w), d3          ; 0125CA variant
        movea.l 132(a4), a1             ; 0125CE parent
        btst    #4, 226(a1)             ; 0125D2
        beq.s   $0125E4                 ; 0125D8
        move.l  #$00012644, d4          ; 0125DA
        move.w  4(a2), d3               ; 0125E0
        movea.l d4, a0                  ; 0125E4
        move.w  #$5000, d0              ; 0125E6
        jsr     $002BB8.l               ; 0125EA new task
        move.l  a4, 132(a1)             ; 0125F0
        move.w  d3, 114(a1)             ; 0125F4
        move.b  49(a4), 49(a1)          ; 0125F8 facing
        dbra    d2, $0125B6             ; 0125FE
        rts                             ; 012602
