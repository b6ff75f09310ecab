; backup save: copy 16 bytes, clear finished slot entries, wait, write the backup data, lock backup RAM
        org     $00A184
        filler  2                      ; 00A184 the code starts at 00A186
        adda.l  d0, a0                 ; 00A186
        lea     $10FD84.l, a1          ; 00A188
        move.l  (a1)+, (a0)+           ; 00A18E
        move.l  (a1)+, (a0)+           ; 00A190
        move.l  (a1)+, (a0)+           ; 00A192
        move.l  (a1)+, (a0)+           ; 00A194
        moveq   #0, d0                 ; 00A196
        move.b  $D00108.l, d0          ; 00A198
        addq.b  #1, d0                 ; 00A19E
        cmpi.b  #8, d0                 ; 00A1A0
        bcc.s   $00A1BA                ; 00A1A4
        addq.l  #4, a2                 ; 00A1A6
        tst.w   -2(a2)                 ; 00A1A8
        beq.s   $00A1B8                ; 00A1AC
        cmpi.w  #$FFFF, (a2)           ; 00A1AE
        bne.s   $00A1B8                ; 00A1B2
        clr.l   -2(a2)                 ; 00A1B4
        bra.s   $00A19E                ; 00A1B8
        move.l  #200000, d0            ; 00A1BA
        subq.l  #1, d0                 ; 00A1C0
        bne.s   $00A1C0                ; 00A1C2
        bsr.w   $00A224                ; 00A1C4
        bsr.w   $00A1D4                ; 00A1C8
        move.b  d0, $3A000D.l          ; 00A1CC
        rts                            ; 00A1D2
