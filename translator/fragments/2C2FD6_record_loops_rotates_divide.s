; data read as code, the first copy from $2C2FD6 on: records that step D3, D4 or D1 down by 2
; with branches to odd addresses or back to $2C2FD4, $2C2FEE, $2C2FF6 and $2C3000, word and
; long reads below A0 and a shift of the word there; then rotates of D0 through X by its own
; low bits, ORs into D2.b and D0 divided by its own low word, whose following word branch
; takes the next record's head word ($1801) as its displacement, to an odd address
        org     $2C2FD6
        move.b  d1, d4                 ; 2C2FD6
        subq.b  #2, d3                 ; 2C2FD8
        bge.s   $2C2FE9                ; 2C2FDA
        asr.l   #8, d0                 ; 2C2FDC
        subq.b  #2, d1                 ; 2C2FDE
        blt.s   $2C2FD4                ; 2C2FE0
        move.b  d1, d4                 ; 2C2FE2
        roxr.l  d0, d0                 ; 2C2FE4
        ori.b   #$D4, d2               ; 2C2FE6
        move.b  d1, d4                 ; 2C2FEA
        subq.b  #2, d3                 ; 2C2FEC
        asr.w   -(a0)                  ; 2C2FEE
        subq.b  #2, d4                 ; 2C2FF0
        bge.s   $2C3005                ; 2C2FF2
        roxr.b  d0, d0                 ; 2C2FF4
        move.b  d1, d4                 ; 2C2FF6
        subq.b  #2, d3                 ; 2C2FF8
        blt.s   $2C2FEE                ; 2C2FFA
        move.w  -(a0), d0              ; 2C2FFC
        bmi.s   $2C2FF6                ; 2C2FFE
        move.b  d1, d4                 ; 2C3000
        subq.b  #2, d3                 ; 2C3002
        bvs.s   $2C3000                ; 2C3004
        move.b  d1, d4                 ; 2C3006
        subq.b  #2, d1                 ; 2C3008
        asr.l   #8, d0                 ; 2C300A
        and.w   -(a0), d0              ; 2C300C
        move.l  -(a0), d0              ; 2C300E
        bpl.s   $2C2FF6                ; 2C3010
        tst.l   d0                     ; 2C3012
        move.b  d1, d4                 ; 2C3014
        subq.b  #2, d3                 ; 2C3016
        blt.s   $2C3013                ; 2C3018
        roxr.w  (a0)                   ; 2C301A
        ori.b   #$04, d2               ; 2C301C
        move.b  d1, d4                 ; 2C3020
        subq.b  #2, d4                 ; 2C3022
        blt.s   $2C3029                ; 2C3024
        roxr.l  d0, d0                 ; 2C3026
        roxr.l  d0, d0                 ; 2C3028
        roxr.b  d0, d0                 ; 2C302A
        move.b  d1, d4                 ; 2C302C
        ori.b   #$0A, d2               ; 2C302E
        roxr.l  d0, d0                 ; 2C3032
        roxr.b  d0, d0                 ; 2C3034
        roxr.l  d0, d0                 ; 2C3036
        move.b  d1, d4                 ; 2C3038
        roxr.l  d0, d0                 ; 2C303A
        ori.b   #$11, d2               ; 2C303C
        roxr.b  d0, d0                 ; 2C3040
        roxr.l  d0, d0                 ; 2C3042
        move.b  d1, d4                 ; 2C3044
        ori.b   #$17, d2               ; 2C3046
        roxr.b  d0, d0                 ; 2C304A
        divu.w  d0, d0                 ; 2C304C
        .word   $6000,$1801            ; 2C304E bra.w $2C4851
