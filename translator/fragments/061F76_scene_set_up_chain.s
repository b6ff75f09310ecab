; scene set-up: video set-up, auxiliary tasks stopped, mode and layer
; variables, five palette sets darkened 0, 13, 26, 38 and 51, then the
; auxiliary tasks 0, 1 and 2 started again
        org     $061F76
        jsr     $30E2.w                 ; 061F76 video set-up
        jsr     $6C70.w                 ; 061F7A auxiliary tasks stopped
        ori.b   #2, $2785(a5)           ; 061F7E
        clr.b   $2786(a5)               ; 061F84
        move.w  #$FF00, $309E(a5)       ; 061F88
        move.w  #$FF00, $30A6(a5)       ; 061F8E
        clr.l   $307E(a5)               ; 061F94
        clr.l   $308E(a5)               ; 061F98
        andi.b  #$FD, $2787(a5)         ; 061F9C
        clr.w   $5928(a5)               ; 061FA2 fade level
        lea     $0006243C.l, a0         ; 061FA6
        jsr     $4478.w                 ; 061FAC faded palettes
        move.w  #$000D, $5928(a5)       ; 061FB0
        lea     $062442(pc), a0         ; 061FB6
        jsr     $4478.w                 ; 061FBA
        move.w  #$001A, $5928(a5)       ; 061FBE
        lea     $062448(pc), a0         ; 061FC4
        jsr     $4478.w                 ; 061FC8
        move.w  #$0026, $5928(a5)       ; 061FCC
        lea     $06244E(pc), a0         ; 061FD2
        jsr     $4478.w                 ; 061FD6
        move.w  #$0033, $5928(a5)       ; 061FDA
        lea     $062454(pc), a0         ; 061FE0
        jsr     $4478.w                 ; 061FE4
        moveq   #0, d0                  ; 061FE8
        lea     $0622EC(pc), a0         ; 061FEA
        jsr     $6B08.w                 ; 061FEE auxiliary task 0
        moveq   #1, d0                  ; 061FF2
        lea     $0622DA(pc), a0         ; 061FF4
        jsr     $6B08.w                 ; 061FF8 auxiliary task 1
        moveq   #2, d0                  ; 061FFC
        lea     $0622C8(pc), a0         ; 061FFE
