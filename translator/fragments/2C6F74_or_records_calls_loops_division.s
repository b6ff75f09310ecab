; data read as code: the stretch of records from $2C6F74, each ORing a constant into the byte
; at A4+$2C with a branch on the flags that the OR has fixed, or stepping D1, D2 or D3 down by 2;
; five calls into the stretch ($2C6FD8, $2C6FF2, $2C7002, $2C6F86, $2C6FBA), two branches that
; wait on themselves ($2C702A, $2C704A) and backward branches to the records; from $2C70BE on
; the records of $2C2ED2-$2C2F77 and (after the copy at $2C7164) of $2C2FD6-$2C3052, $41EC higher,
; but for the line-A word at $2C70E0, the illegal word at $2C70B0 and three branch targets
        org     $2C6F74
        ori.b   #$B8, $2C(a4)          ; 2C6F74
        bmi.s   $2C6F8C                ; 2C6F7A
        move.b  d1, d4                 ; 2C6F7C
        subq.b  #2, d3                 ; 2C6F7E
        blt.s   $2C6F74                ; 2C6F80
        ori.b   #$CE, d2               ; 2C6F82
        ori.b   #$E4, $2C(a4)          ; 2C6F86
        bne.s   $2C6F9C                ; 2C6F8C
        move.b  d1, d4                 ; 2C6F8E
        subq.b  #2, d1                 ; 2C6F90
        bge.s   $2C6F8C                ; 2C6F92
        move.b  d1, d4                 ; 2C6F94
        ori.b   #$86, $2C(a4)          ; 2C6F96
        bmi.s   $2C6FAE                ; 2C6F9C
        subq.b  #2, d3                 ; 2C6F9E
        bge.s   $2C6F96                ; 2C6FA0
        subq.b  #2, d2                 ; 2C6FA2
        blt.s   $2C6FBE                ; 2C6FA4
        move.b  d1, d4                 ; 2C6FA6
        ori.b   #$12, $2C(a4)          ; 2C6FA8
        bsr.s   $2C6FD8                ; 2C6FAE
        move.b  d1, d4                 ; 2C6FB0
        bsr.s   $2C6FF2                ; 2C6FB2
        move.b  d1, d4                 ; 2C6FB4
        bsr.s   $2C7002                ; 2C6FB6
        subq.b  #2, d3                 ; 2C6FB8
        tst.b   d1                     ; 2C6FBA
        bge.s   $2C6FC8                ; 2C6FBC
        bsr.s   $2C6F86                ; 2C6FBE
        subq.b  #2, d3                 ; 2C6FC0
        blt.s   $2C6FB2                ; 2C6FC2
        move.b  d1, d4                 ; 2C6FC4
        subq.b  #2, d1                 ; 2C6FC6
        bge.s   $2C6FC4                ; 2C6FC8
        bsr.s   $2C6FBA                ; 2C6FCA
        subq.b  #2, d3                 ; 2C6FCC
        bge.s   $2C6FB6                ; 2C6FCE
        ori.b   #$A5, $2C(a4)          ; 2C6FD0
        bpl.s   $2C6FC8                ; 2C6FD6
        ori.b   #$58, $2C(a4)          ; 2C6FD8
        bne.s   $2C6FE8                ; 2C6FDE
        move.b  d1, d4                 ; 2C6FE0
        subq.b  #2, d3                 ; 2C6FE2
        blt.s   $2C6FD6                ; 2C6FE4
        bvs.s   $2C6FAE                ; 2C6FE6
        ori.b   #$6C, $2C(a4)          ; 2C6FE8
        bvs.s   $2C6F96                ; 2C6FEE
        subq.b  #2, d2                 ; 2C6FF0
        ori.b   #$F0, $2C(a4)          ; 2C6FF2
        bmi.s   $2C6FE8                ; 2C6FF8
        move.b  d1, d4                 ; 2C6FFA
        subq.b  #2, d3                 ; 2C6FFC
        bge.s   $2C6FF2                ; 2C6FFE
        move.b  d1, d4                 ; 2C7000
        ori.b   #$3C, $2C(a4)          ; 2C7002
        bne.s   $2C702A                ; 2C7008
        subq.b  #2, d1                 ; 2C700A
        bge.s   $2C7002                ; 2C700C
        ori.b   #$96, $2C(a4)          ; 2C700E
        bmi.s   $2C7008                ; 2C7014
        move.b  d1, d4                 ; 2C7016
        subq.b  #2, d3                 ; 2C7018
        blt.s   $2C7016                ; 2C701A
        ori.b   #$24, d2               ; 2C701C
        move.b  d1, d4                 ; 2C7020
        subq.b  #2, d2                 ; 2C7022
        bge.s   $2C7020                ; 2C7024
        subq.b  #2, d3                 ; 2C7026
        move.b  d1, d4                 ; 2C7028
        bcs.s   $2C702A                ; 2C702A waits on itself while C is set
        bvs.s   $2C7026                ; 2C702C
        ori.b   #$C8, $2C(a4)          ; 2C702E
        bpl.s   $2C704A                ; 2C7034
        move.b  d1, d4                 ; 2C7036
        subq.b  #2, d3                 ; 2C7038
        bge.s   $2C7036                ; 2C703A
        bvs.s   $2C7038                ; 2C703C
        ori.b   #$1E, $2C(a4)          ; 2C703E
        subq.b  #2, d1                 ; 2C7044
        bge.s   $2C703E                ; 2C7046
        move.b  d1, d4                 ; 2C7048
        bvs.s   $2C704A                ; 2C704A waits on itself while V is set
        ori.b   #$E2, $2C(a4)          ; 2C704C
        bmi.s   $2C7064                ; 2C7052
        move.b  d1, d4                 ; 2C7054
        subq.b  #2, d3                 ; 2C7056
        bge.s   $2C7054                ; 2C7058
        ori.b   #$48, $2C(a4)          ; 2C705A
        bne.s   $2C7054                ; 2C7060
        move.b  d1, d4                 ; 2C7062
        subq.b  #2, d1                 ; 2C7064
        bge.s   $2C7064                ; 2C7066
        bcs.w   $2C6F74                ; 2C7068
        bvs.w   $2C6F8C                ; 2C706C
        bmi.w   $2C6F9C                ; 2C7070
        bhi.w   $2C6FB2                ; 2C7074
        bls.w   $2C6FB6                ; 2C7078
        bgt.w   $2C6FC4                ; 2C707C
        ori.b   #$0C, $2C(a4)          ; 2C7080
        bne.s   $2C709A                ; 2C7086
        move.b  d1, d4                 ; 2C7088
        subq.b  #2, d2                 ; 2C708A
        blt.s   $2C70EC                ; 2C708C
        bpl.w   $2C6FD6                ; 2C708E
        tst.b   d1                     ; 2C7092
        move.b  d1, d4                 ; 2C7094
        subq.b  #2, d3                 ; 2C7096
        move.b  d1, d4                 ; 2C7098
        ori.b   #$18, $2C(a4)          ; 2C709A
        bvs.s   $2C70AB                ; 2C70A0
        ori.b   #$58, $2C(a4)          ; 2C70A2
        ori.b   #$6C, $2C(a4)          ; 2C70A8
        bvs.s   $2C7064                ; 2C70AE
        .word   $4AFC                  ; 2C70B0 illegal
        filler  12                     ; 2C70B2
        move.b  d1, d4                 ; 2C70BE
        subq.b  #2, d3                 ; 2C70C0
        bge.w   $2C70D6                ; 2C70C2
        asr.l   #8, d0                 ; 2C70C6
        .word   $A000                  ; 2C70C8 line A
        filler  6                      ; 2C70CA
        bge.s   $2C70D6                ; 2C70D0
        asr.w   -(a0)                  ; 2C70D2
        .word   $A000                  ; 2C70D4 line A
        move.b  d1, d4                 ; 2C70D6
        subq.b  #2, d3                 ; 2C70D8
        ori.b   #$7F, d2               ; 2C70DA
        subq.b  #2, d1                 ; 2C70DE
        .word   $A000                  ; 2C70E0 line A
        move.b  d1, d4                 ; 2C70E2
        subq.b  #2, d3                 ; 2C70E4
        blt.s   $2C70BE                ; 2C70E6
        roxr.l  d0, d0                 ; 2C70E8
        roxr.b  d0, d0                 ; 2C70EA
        move.l  -(a0), d0              ; 2C70EC
        move.b  d1, d4                 ; 2C70EE
        subq.b  #2, d3                 ; 2C70F0
        bge.w   $2C7175                ; 2C70F2
        asr.l   #8, d0                 ; 2C70F6
        mulu.w  d0, d0                 ; 2C70F8
        move.b  d1, d4                 ; 2C70FA
        subq.b  #2, d2                 ; 2C70FC
        blt.s   $2C7087                ; 2C70FE
        asr.l   #8, d0                 ; 2C7100
        roxr.l  d0, d0                 ; 2C7102
        subq.b  #2, d3                 ; 2C7104
        move.b  d1, d4                 ; 2C7106
        subq.b  #2, d1                 ; 2C7108
        bge.s   $2C7098                ; 2C710A
        cmpa.l  -(a1), a4              ; 2C710C
        blt.s   $2C7113                ; 2C710E
        asr.l   #8, d0                 ; 2C7110
        move.b  d1, d4                 ; 2C7112
        subq.b  #2, d3                 ; 2C7114
        bge.s   $2C70E1                ; 2C7116
        bcs.s   $2C709A                ; 2C7118
        ori.b   #$F3, -(a0)            ; 2C711A
        move.b  d1, d4                 ; 2C711E
        subq.b  #2, d3                 ; 2C7120
        bge.s   $2C70BE                ; 2C7122
        mulu.w  d0, d0                 ; 2C7124
        subq.b  #2, d1                 ; 2C7126
        blt.s   $2C70D0                ; 2C7128
        move.b  d1, d4                 ; 2C712A
        subq.b  #2, d2                 ; 2C712C
        bge.s   $2C70D0                ; 2C712E
        asr.l   d0, d0                 ; 2C7130
        move.w  -(a0), d0              ; 2C7132
        bmi.s   $2C7112                ; 2C7134
        move.b  d1, d4                 ; 2C7136
        subq.b  #2, d3                 ; 2C7138
        bge.s   $2C70F2                ; 2C713A
        roxr.b  d0, d0                 ; 2C713C
        and.w   -(a0), d0              ; 2C713E
        tst.l   d0                     ; 2C7140
        move.b  d1, d4                 ; 2C7142
        subq.b  #2, d3                 ; 2C7144
        blt.s   $2C7102                ; 2C7146
        asr.l   #8, d0                 ; 2C7148
        ori.b   #$7F, d2               ; 2C714A
        move.b  d1, d4                 ; 2C714E
        subq.b  #2, d1                 ; 2C7150
        bge.s   $2C7112                ; 2C7152
        mulu.w  d0, d0                 ; 2C7154
        roxr.l  d0, d0                 ; 2C7156
        asr.l   #8, d0                 ; 2C7158
        move.b  d1, d4                 ; 2C715A
        subq.b  #2, d1                 ; 2C715C
        bge.s   $2C7112                ; 2C715E
        roxr.b  d0, d0                 ; 2C7160
        tst.l   d0                     ; 2C7162
