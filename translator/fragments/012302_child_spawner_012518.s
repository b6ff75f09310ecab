; children with handler $012518: count from a random byte, each with a random
; variant from the four words at A2 and the holder's facing
        org     $012302
        jsr     $002B2C.l               ; 012302 random byte
        andi.w  #3, d0                  ; 012308
        addq.w  #2, d0                  ; 01230C
        move.w  d0, d2                  ; 01230E
        lea     $00012518.l, a0         ; 012310
        move.w  #$5000, d0              ; 012316
        jsr     $002BB8.l               ; 01231A task allocation
        move.l  a4, 132(a1)             ; 012320
        jsr     $002B2C.l               ; 012324 random byte
        andi.w  #3, d0                  ; 01232A
        add.w   d0, d0                  ; 01232E
        move.w  0(a2,d0.w), 114(a1)     ; 012330
        movea.l 178(a4), a0             ; 012336
        move.b  49(a0), 49(a1)          ; 01233A
        dbra    d2, $012310             ; 012340
        rts                             ; 012344
