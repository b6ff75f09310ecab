; data read as code, the first copy from $2C2FD6 on: records that step D3 or D1 down by 2 with
; branches to odd addresses or back to $2C2FD4; ANDs of the words below A0 into D0.w and long
; reads below A0 with sign branches back to $2C2FEE, $2C2FF6 and $2C3000 (the branch at $2C3008
; is reached only from its own entry); then rotates of D0 through X by its own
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
        and.w   -(a0), d0              ; 2C2FEE
        move.b  d6, d4                 ; 2C2FF0
        addi.b  #$40, d3               ; 2C2FF2
        and.w   -(a0), d0              ; 2C2FF6
        bpl.s   $2C2FE9                ; 2C2FF8
        move.l  -(a0), d0              ; 2C2FFA
        bpl.s   $2C2FEE                ; 2C2FFC
        blt.s   $2C3005                ; 2C2FFE
        move.l  -(a0), d0              ; 2C3000
        bpl.s   $2C2FF6                ; 2C3002
        bra.s   $2C300C                ; 2C3004
        move.b  d1, d4                 ; 2C3006
        bge.s   $2C2FFD                ; 2C3008
        subq.b  #2, d3                 ; 2C300A
        move.l  -(a0), d0              ; 2C300C
        bpl.s   $2C3000                ; 2C300E
        asr.l   #8, d0                 ; 2C3010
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
