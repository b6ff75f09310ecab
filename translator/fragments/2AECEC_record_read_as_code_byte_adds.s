; data read as code: D4.b := D6.b, a bit test of D5, an arithmetic shift of the word at
; A7 + A0 - 16, a word load into D4 from (A0)+, a test of bit 20 of D0, (A0) |= $1E, then bytes
; added into D6.b through (A7)+ and every address register pre-decremented, with reads of (A0)
; into D0.b between, a branch on to the adds at odd displacements of A0, A2, A4 and A6, and on
; into the indexed adds at $2AED3A
        org     $2AECEC
        move.b  d6, d4                 ; 2AECEC
        btst    d3, d5                 ; 2AECEE
        .word   $E0F7,$88F0            ; 2AECF0 asr.w -16(a7,a0.l)
        move.w  (a0)+, d4              ; 2AECF4
        btst    #20, d0                ; 2AECF6
        ori.b   #$1E, (a0)             ; 2AECFA
        add.b   (a7)+, d6              ; 2AECFE
        add.b   -(a0), d6              ; 2AED00
        move.b  (a0), d0               ; 2AED02
        add.b   -(a1), d6              ; 2AED04
        add.b   -(a2), d6              ; 2AED06
        .word   $1028,$0000            ; 2AED08 move.b 0(a0),d0
        add.b   -(a3), d6              ; 2AED0C
        add.b   -(a4), d6              ; 2AED0E
        .word   $1028,$0000            ; 2AED10 move.b 0(a0),d0
        add.b   -(a5), d6              ; 2AED14
        add.b   -(a6), d6              ; 2AED16
        move.b  (a0), d0               ; 2AED18
        add.b   -(a7), d6              ; 2AED1A
        bra.s   $2AED28                ; 2AED1C
        filler  10                     ; 2AED1E
        add.b   -9175(a0), d6          ; 2AED28
        add.b   -9173(a2), d6          ; 2AED2C
        move.b  (a0), d0               ; 2AED30
        add.b   -9171(a4), d6          ; 2AED32
        add.b   -9169(a6), d6          ; 2AED36
