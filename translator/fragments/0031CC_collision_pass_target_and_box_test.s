; collision pass: the next target of the source (not itself, not locked,
; not of its side), the pair's box loop with the source's box bit test
        org     $0031CC
        move.w  (a3)+, d1               ; 0031CC
        move.l  a1, d2                  ; 0031CE
        cmp.w   d2, d1                  ; 0031D0
        beq.w   $00336A                 ; 0031D2
        move.l  #$00100000, d2          ; 0031D6
        move.w  d1, d2                  ; 0031DC
        movea.l d2, a4                  ; 0031DE
        tst.w   172(a4)                 ; 0031E0
        bne.w   $00336A                 ; 0031E4
        move.b  368(a1), d1             ; 0031E8
        andi.b  #$7F, d1                ; 0031EC
        move.b  368(a4), d2             ; 0031F0
        andi.b  #$7F, d2                ; 0031F4
        cmp.b   d2, d1                  ; 0031F8
        beq.w   $00336A                 ; 0031FA
        lea     144(a4), a6             ; 0031FE
        movem.l a0/a3, -(a7)            ; 003202
        moveq   #3, d1                  ; 003206
        moveq   #3, d2                  ; 003208
        sub.w   d1, d2                  ; 00320A
        btst    d2, 124(a1)             ; 00320C
        beq.w   $00335C                 ; 003210
        moveq   #3, d7                  ; 003214
