; data read as code, the first copy of the records from $2C2EAC: an OR into the byte at
; A4+$2C before an illegal word; records of 12 bytes that open with MOVE.B D1,D4 ($1801)
; and step D1, D2 or D3 down by 2 with a branch on the flags (to odd addresses, or back to
; an earlier record); shifts and rotates of D0, reads below A0 and A1, a line-A word after
; each of the two ASRs at $2C2EDA and $2C2EE6
        org     $2C2EAC
        ori.b   #$FC, $2C(a4)          ; 2C2EAC
        .word   $4AFC                  ; 2C2EB2 illegal
        filler  30                     ; 2C2EB4
        move.b  d1, d4                 ; 2C2ED2
        subq.b  #2, d3                 ; 2C2ED4
        bge.w   $2C2EEA                ; 2C2ED6
        asr.l   #8, d0                 ; 2C2EDA
        .word   $A000                  ; 2C2EDC line A
        filler  6                      ; 2C2EDE
        bge.s   $2C2EEA                ; 2C2EE4
        asr.w   -(a0)                  ; 2C2EE6
        .word   $A000                  ; 2C2EE8 line A
        move.b  d1, d4                 ; 2C2EEA
        subq.b  #2, d3                 ; 2C2EEC
        ori.b   #$7F, d2               ; 2C2EEE
        subq.b  #2, d1                 ; 2C2EF2
        bge.s   $2C2EE4                ; 2C2EF4
        move.b  d1, d4                 ; 2C2EF6
        subq.b  #2, d3                 ; 2C2EF8
        blt.s   $2C2ED2                ; 2C2EFA
        roxr.l  d0, d0                 ; 2C2EFC
        roxr.b  d0, d0                 ; 2C2EFE
        move.l  -(a0), d0              ; 2C2F00
        move.b  d1, d4                 ; 2C2F02
        subq.b  #2, d3                 ; 2C2F04
        bge.w   $2C2F89                ; 2C2F06 from $2C2F08: ori.l #$E080C0C0, d1
        asr.l   #8, d0                 ; 2C2F0A
        mulu.w  d0, d0                 ; 2C2F0C
        move.b  d1, d4                 ; 2C2F0E
        subq.b  #2, d2                 ; 2C2F10
        blt.s   $2C2E9B                ; 2C2F12
        asr.l   #8, d0                 ; 2C2F14
        roxr.l  d0, d0                 ; 2C2F16
        subq.b  #2, d3                 ; 2C2F18
        move.b  d1, d4                 ; 2C2F1A
        subq.b  #2, d1                 ; 2C2F1C
        bge.s   $2C2EAC                ; 2C2F1E
        cmpa.l  -(a1), a4              ; 2C2F20
        blt.s   $2C2EBF                ; 2C2F22
        asr.l   #8, d0                 ; 2C2F24
        move.b  d1, d4                 ; 2C2F26
        subq.b  #2, d3                 ; 2C2F28
        bge.s   $2C2EF5                ; 2C2F2A
        bcs.s   $2C2F06                ; 2C2F2C
        ori.b   #$F3, -(a0)            ; 2C2F2E
        move.b  d1, d4                 ; 2C2F32
        subq.b  #2, d3                 ; 2C2F34
        bge.s   $2C2ED2                ; 2C2F36
        mulu.w  d0, d0                 ; 2C2F38
        subq.b  #2, d1                 ; 2C2F3A
        blt.s   $2C2EE4                ; 2C2F3C
        move.b  d1, d4                 ; 2C2F3E
        subq.b  #2, d2                 ; 2C2F40
        bge.s   $2C2EE4                ; 2C2F42
        asr.l   d0, d0                 ; 2C2F44
        move.w  -(a0), d0              ; 2C2F46
        bmi.s   $2C2F26                ; 2C2F48
        move.b  d1, d4                 ; 2C2F4A
        subq.b  #2, d3                 ; 2C2F4C
        bge.s   $2C2F06                ; 2C2F4E
        roxr.b  d0, d0                 ; 2C2F50
        and.w   -(a0), d0              ; 2C2F52
        tst.l   d0                     ; 2C2F54
        move.b  d1, d4                 ; 2C2F56
        subq.b  #2, d3                 ; 2C2F58
        blt.s   $2C2F16                ; 2C2F5A
        asr.l   #8, d0                 ; 2C2F5C
        ori.b   #$7F, d2               ; 2C2F5E
        move.b  d1, d4                 ; 2C2F62
        subq.b  #2, d1                 ; 2C2F64
        bge.s   $2C2F26                ; 2C2F66
        mulu.w  d0, d0                 ; 2C2F68
        roxr.l  d0, d0                 ; 2C2F6A
        asr.l   #8, d0                 ; 2C2F6C
        move.b  d1, d4                 ; 2C2F6E
        subq.b  #2, d1                 ; 2C2F70
        bge.s   $2C2F26                ; 2C2F72
        roxr.b  d0, d0                 ; 2C2F74
        tst.l   d0                     ; 2C2F76
