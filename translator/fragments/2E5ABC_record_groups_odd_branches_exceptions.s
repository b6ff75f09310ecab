; data read as code: the third copy of the records, $22C10 above those from $2C2E9B: an illegal
; word where the first copy ORs into the byte at A4+$2C, then the record groups that step D1,
; D2 or D3 down by 2 with branches on the flags to odd addresses or back to earlier records,
; shifts and rotates of D0, reads below A0 and A1 and line-A words; the records from $2E5C24 on
; (rotates and the division) lie in the fragments that follow
        org     $2E5ABC
        .word   $4AFC                  ; 2E5ABC illegal
        filler  36                     ; 2E5ABE
        move.b  d1, d4                 ; 2E5AE2
        subq.b  #2, d3                 ; 2E5AE4
        bge.w   $2E5AFA                ; 2E5AE6
        asr.l   #8, d0                 ; 2E5AEA
        .word   $A000                  ; 2E5AEC line A
        filler  6                      ; 2E5AEE
        bge.s   $2E5AFA                ; 2E5AF4
        asr.w   -(a0)                  ; 2E5AF6
        .word   $A000                  ; 2E5AF8 line A
        move.b  d1, d4                 ; 2E5AFA
        subq.b  #2, d3                 ; 2E5AFC
        ori.b   #$7F, d2               ; 2E5AFE
        subq.b  #2, d1                 ; 2E5B02
        bge.s   $2E5AF4                ; 2E5B04
        move.b  d1, d4                 ; 2E5B06
        subq.b  #2, d3                 ; 2E5B08
        blt.s   $2E5AE2                ; 2E5B0A
        roxr.l  d0, d0                 ; 2E5B0C
        roxr.b  d0, d0                 ; 2E5B0E
        move.l  -(a0), d0              ; 2E5B10
        move.b  d1, d4                 ; 2E5B12
        subq.b  #2, d3                 ; 2E5B14
        bge.w   $2E5B99                ; 2E5B16 from $2E5B18: ori.l #$E080C0C0, d1
        asr.l   #8, d0                 ; 2E5B1A
        mulu.w  d0, d0                 ; 2E5B1C
        move.b  d1, d4                 ; 2E5B1E
        subq.b  #2, d2                 ; 2E5B20
        blt.s   $2E5AAB                ; 2E5B22
        asr.l   #8, d0                 ; 2E5B24
        roxr.l  d0, d0                 ; 2E5B26
        subq.b  #2, d3                 ; 2E5B28
        move.b  d1, d4                 ; 2E5B2A
        subq.b  #2, d1                 ; 2E5B2C
        bge.s   $2E5ABC                ; 2E5B2E
        cmpa.l  -(a1), a4              ; 2E5B30
        blt.s   $2E5ACF                ; 2E5B32
        asr.l   #8, d0                 ; 2E5B34
        move.b  d1, d4                 ; 2E5B36
        subq.b  #2, d3                 ; 2E5B38
        bge.s   $2E5B05                ; 2E5B3A
        bcs.s   $2E5B16                ; 2E5B3C
        ori.b   #$F3, -(a0)            ; 2E5B3E
        move.b  d1, d4                 ; 2E5B42
        subq.b  #2, d3                 ; 2E5B44
        bge.s   $2E5AE2                ; 2E5B46
        mulu.w  d0, d0                 ; 2E5B48
        subq.b  #2, d1                 ; 2E5B4A
        blt.s   $2E5AF4                ; 2E5B4C
        move.b  d1, d4                 ; 2E5B4E
        subq.b  #2, d2                 ; 2E5B50
        bge.s   $2E5AF4                ; 2E5B52
        asr.l   d0, d0                 ; 2E5B54
        move.w  -(a0), d0              ; 2E5B56
        bmi.s   $2E5B36                ; 2E5B58
        move.b  d1, d4                 ; 2E5B5A
        subq.b  #2, d3                 ; 2E5B5C
        bge.s   $2E5B16                ; 2E5B5E
        roxr.b  d0, d0                 ; 2E5B60
        and.w   -(a0), d0              ; 2E5B62
        tst.l   d0                     ; 2E5B64
        move.b  d1, d4                 ; 2E5B66
        subq.b  #2, d3                 ; 2E5B68
        blt.s   $2E5B26                ; 2E5B6A
        asr.l   #8, d0                 ; 2E5B6C
        ori.b   #$7F, d2               ; 2E5B6E
        move.b  d1, d4                 ; 2E5B72
        subq.b  #2, d1                 ; 2E5B74
        bge.s   $2E5B36                ; 2E5B76
        mulu.w  d0, d0                 ; 2E5B78
        roxr.l  d0, d0                 ; 2E5B7A
        asr.l   #8, d0                 ; 2E5B7C
        move.b  d1, d4                 ; 2E5B7E
        subq.b  #2, d1                 ; 2E5B80
        bge.s   $2E5B36                ; 2E5B82
        roxr.b  d0, d0                 ; 2E5B84
        tst.l   d0                     ; 2E5B86
        exg     d0, d0                 ; 2E5B88 6 cycles, nothing changes
        move.b  d1, d4                 ; 2E5B8A
        ori.b   #$B4, d2               ; 2E5B8C
        subq.b  #2, d1                 ; 2E5B90
        exg     d0, d0                 ; 2E5B92
        exg     d0, d0                 ; 2E5B94
        exg     d0, d0                 ; 2E5B96
        exg     d0, d0                 ; 2E5B98
        bge.s   $2E5B55                ; 2E5B9A
        cmpi.b  #2, d1                 ; 2E5B9C
        subq.b  #4, d4                 ; 2E5BA0
        move.b  d1, d4                 ; 2E5BA2
        subq.b  #2, d1                 ; 2E5BA4
        bge.s   $2E5B65                ; 2E5BA6
        cmpi.b  #2, d3                 ; 2E5BA8
        subq.b  #4, d4                 ; 2E5BAC
        move.b  d1, d4                 ; 2E5BAE
        subq.b  #2, d3                 ; 2E5BB0
        bge.s   $2E5B75                ; 2E5BB2
        tst.l   d0                     ; 2E5BB4
        and.w   -(a0), d0              ; 2E5BB6
        move.b  d1, d4                 ; 2E5BB8
        subq.b  #2, d3                 ; 2E5BBA
        bge.s   $2E5B88                ; 2E5BBC
        cmpi.b  #2, d3                 ; 2E5BBE
        asr.l   #8, d0                 ; 2E5BC2
        move.b  d1, d4                 ; 2E5BC4
        subq.b  #2, d3                 ; 2E5BC6
        bge.s   $2E5B9B                ; 2E5BC8
        asr.l   #8, d0                 ; 2E5BCA
        move.b  d1, d4                 ; 2E5BCC
        ori.b   #$D4, d2               ; 2E5BCE
        roxr.l  d0, d0                 ; 2E5BD2
        ori.b   #$D4, d2               ; 2E5BD4
        cmpi.b  #2, d3                 ; 2E5BD8
        subq.b  #4, d4                 ; 2E5BDC
        move.b  d1, d4                 ; 2E5BDE
        andi.b  #2, d4                 ; 2E5BE0
        bge.s   $2E5BC2                ; 2E5BE4
        move.b  d1, d4                 ; 2E5BE6
        subq.b  #2, d3                 ; 2E5BE8
        bge.s   $2E5BF9                ; 2E5BEA
        asr.l   #8, d0                 ; 2E5BEC
        subq.b  #2, d1                 ; 2E5BEE
        blt.s   $2E5BE4                ; 2E5BF0
        move.b  d1, d4                 ; 2E5BF2
        roxr.l  d0, d0                 ; 2E5BF4
        ori.b   #$D4, d2               ; 2E5BF6
        move.b  d1, d4                 ; 2E5BFA
        subq.b  #2, d3                 ; 2E5BFC
        and.w   -(a0), d0              ; 2E5BFE
        move.b  d6, d4                 ; 2E5C00
        addi.b  #$40, d3               ; 2E5C02
        and.w   -(a0), d0              ; 2E5C06
        bpl.s   $2E5BF9                ; 2E5C08
        move.l  -(a0), d0              ; 2E5C0A
        bpl.s   $2E5BFE                ; 2E5C0C
        blt.s   $2E5C15                ; 2E5C0E
        move.l  -(a0), d0              ; 2E5C10
        bpl.s   $2E5C06                ; 2E5C12
        bra.s   $2E5C1C                ; 2E5C14
        move.b  d1, d4                 ; 2E5C16
        bge.s   $2E5C0D                ; 2E5C18
        subq.b  #2, d3                 ; 2E5C1A
        move.l  -(a0), d0              ; 2E5C1C
        bpl.s   $2E5C10                ; 2E5C1E
        asr.l   #8, d0                 ; 2E5C20
        tst.l   d0                     ; 2E5C22
