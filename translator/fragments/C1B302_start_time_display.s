; The start time setting: the fixed block $C1B35A when $D00043 is set,
; otherwise an inline block with the seconds from $D00044 and " sec ".
        org     $C1B302
        addq.b  #1, $AC2(a5)            ; C1B302 list lock
        movea.l $ABE(a5), a0            ; C1B306
        tst.b   $D00043.l               ; C1B30A
        bne.s   $C1B348                 ; C1B310
        clr.l   (a0)+                   ; C1B312 inline block
        move.l  #$00037391, (a0)+       ; C1B314 text at column 28, row 17
        move.w  #$0108, (a0)+           ; C1B31A
        move.b  $D00044.l, d0           ; C1B31E
        bsr.w   $C183E2                 ; C1B324 two digits
        move.b  d0, (a0)+               ; C1B328
        move.b  d1, (a0)+               ; C1B32A
        move.b  #$20, (a0)+             ; C1B32C
        move.b  #$73, (a0)+             ; C1B330
        move.b  #$65, (a0)+             ; C1B334
        move.b  #$63, (a0)+             ; C1B338
        move.b  #$20, (a0)+             ; C1B33C
        move.b  #$FF, (a0)+             ; C1B340
        clr.w   (a0)+                   ; C1B344
        bra.s   $C1B34E                 ; C1B346
        move.l  #$00C1B35A, (a0)+       ; C1B348
        move.l  a0, $ABE(a5)            ; C1B34E
        subq.b  #1, $AC2(a5)            ; C1B352
        rts                             ; C1B356
