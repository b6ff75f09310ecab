; frame runner: the eight auxiliary task records whose bit 7 of byte +144 is
; set are called, then each side record's x relative to its reference long
        org     $009140
        lea     $0010B0AE.l, a4         ; 009140 first auxiliary record
        move.b  #8, $38AE(a5)           ; 009146
        tst.b   144(a4)                 ; 00914C
        bpl.s   $009156                 ; 009150
        movea.l (a4), a0                ; 009152
        jsr     (a0)                    ; 009154
        lea     256(a4), a4             ; 009156
        subq.b  #1, $38AE(a5)           ; 00915A
        bne.s   $00914C                 ; 00915E
        lea     $6758(a5), a0           ; 009160
        lea     $100(a5), a1            ; 009164
        moveq   #1, d0                  ; 009168
        move.l  24(a1), d1              ; 00916A
        sub.l   (a0)+, d1               ; 00916E
        move.l  d1, 68(a1)              ; 009170
        lea     512(a1), a1             ; 009174
        dbra    d0, $00916A             ; 009178
        rts                             ; 00917C
