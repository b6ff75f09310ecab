; data read as code: records of the table at $2C2F6E onward, each starting MOVE.B D1,D4 ($1801),
; decode as groups "D4 := D1; step D1 or D3 down by 2; branch to an odd address while the byte
; was 2 or more"; the last group loops back to $2C2F78, then the loop at $2C2FB2 shifts D0 and
; steps D3 until the odd branch at $2C2FB8 is taken
        org     $2C2F78
        exg     d0, d0                 ; 2C2F78 6 cycles, nothing changes
        move.b  d1, d4                 ; 2C2F7A
        ori.b   #$B4, d2               ; 2C2F7C
        subq.b  #2, d1                 ; 2C2F80
        exg     d0, d0                 ; 2C2F82
        exg     d0, d0                 ; 2C2F84
        exg     d0, d0                 ; 2C2F86
        exg     d0, d0                 ; 2C2F88
        bge.s   $2C2F45                ; 2C2F8A
        cmpi.b  #2, d1                 ; 2C2F8C
        subq.b  #4, d4                 ; 2C2F90
        move.b  d1, d4                 ; 2C2F92
        subq.b  #2, d1                 ; 2C2F94
        bge.s   $2C2F55                ; 2C2F96
        cmpi.b  #2, d3                 ; 2C2F98
        subq.b  #4, d4                 ; 2C2F9C
        move.b  d1, d4                 ; 2C2F9E
        subq.b  #2, d3                 ; 2C2FA0
        bge.s   $2C2F65                ; 2C2FA2
        tst.l   d0                     ; 2C2FA4
        and.w   -(a0), d0              ; 2C2FA6
        move.b  d1, d4                 ; 2C2FA8
        subq.b  #2, d3                 ; 2C2FAA
        bge.s   $2C2F78                ; 2C2FAC
        cmpi.b  #2, d3                 ; 2C2FAE
loop_d3:
        asr.l   #8, d0                 ; 2C2FB2
        move.b  d1, d4                 ; 2C2FB4
        subq.b  #2, d3                 ; 2C2FB6
        bge.s   $2C2F8B                ; 2C2FB8
        asr.l   #8, d0                 ; 2C2FBA
        move.b  d1, d4                 ; 2C2FBC
        ori.b   #$D4, d2               ; 2C2FBE
        roxr.l  d0, d0                 ; 2C2FC2
        ori.b   #$D4, d2               ; 2C2FC4
        cmpi.b  #2, d3                 ; 2C2FC8
        subq.b  #4, d4                 ; 2C2FCC
        move.b  d1, d4                 ; 2C2FCE
        andi.b  #2, d4                 ; 2C2FD0
        bge.s   loop_d3                ; 2C2FD4
