; record words read as code: D0.b := D1.b, a test of bit 1 of D3, byte moves into A4 as an
; output pointer with reads of (A0) into D0.b between, then on the sign of D0.b either one
; more byte below A4 and a branch onto a line-F word, or eight more bytes through (A4)+ and
; a branch onto an illegal word
        org     $28BF34
        move.b  d1, d0                 ; 28BF34
        btst    #1, d3                 ; 28BF36
        move.b  -64(a4,a4.w), (a4)     ; 28BF3A
        move.b  -(a5), (a4)+           ; 28BF3E
        move.b  (a0), d0               ; 28BF40
        move.b  -(a6), (a4)+           ; 28BF42
        move.b  -(a7), (a4)+           ; 28BF44
        tst.b   d0                     ; 28BF46
        bmi.s   $28BF78                ; 28BF48
        move.b  $1010(a0), (a4)+       ; 28BF4A
        move.b  $18EA(a1), (a4)+       ; 28BF4E
        move.b  (a0), d0               ; 28BF52
        move.b  $18EC(a3), (a4)+       ; 28BF54
        move.b  (a0), d0               ; 28BF58
        move.b  $18EE(a5), (a4)+       ; 28BF5A
        move.b  (a0), d0               ; 28BF5E
        move.b  $18F0(a7), (a4)+       ; 28BF60
        move.b  (a0), d0               ; 28BF64
        move.b  -14(a1,d1.l), (a4)+    ; 28BF66
        move.b  (a0), d0               ; 28BF6A
        move.b  -12(a3,d1.l), (a4)+    ; 28BF6C
        move.b  (a0), d0               ; 28BF70
        move.b  1(a5,d1.w), (a4)+      ; 28BF72
        bra.s   $28BFD8                ; 28BF76
        move.b  $13FF(a4), -(a4)       ; 28BF78
        bra.w   $28C002                ; 28BF7C
        filler  88                     ; 28BF80
        .word   $4AFC                  ; 28BFD8 illegal
        filler  40                     ; 28BFDA
        .word   $F000                  ; 28C002 line F
