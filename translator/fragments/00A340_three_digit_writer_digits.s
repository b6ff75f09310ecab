; three-digit number writer, the digit code (reached by the branch at $006030; where it lies in
; the program is not known, it is placed here after the text data at $00A2DF): D4 := the cell
; address (A0.w) in the high word; for D2, D1 and D0 in turn the blank tile $0320 while the digit
; is 0 (the tens and units only while digit_written is 0), else digit_written := 1 and the
; digit's tile from the table at A1 with the attribute word A5+$6052; one long write to
; $3C0000 per digit, A0 and D4 one column on; then the return
        org     $00A340
        move.w  a0, d4                 ; 00A340
        swap    d4                     ; 00A342
        move.w  #$0320, d4             ; 00A344
        tst.w   d2                     ; 00A348
        beq.s   $00A35E                ; 00A34A
        move.b  #1, $6055(a5)          ; 00A34C
        andi.w  #0, d4                 ; 00A352
        move.b  0(a1,d2.w), d4         ; 00A356
        or.w    $6052(a5), d4          ; 00A35A
        move.l  d4, $3C0000.l          ; 00A35E
        adda.w  #$20, a0               ; 00A364
        addi.l  #$00200000, d4         ; 00A368
        tst.b   $6055(a5)              ; 00A36E
        bne.s   $00A382                ; 00A372
        move.w  #$0320, d4             ; 00A374
        tst.w   d1                     ; 00A378
        beq.s   $00A38E                ; 00A37A
        move.b  #1, $6055(a5)          ; 00A37C
        andi.w  #0, d4                 ; 00A382
        move.b  0(a1,d1.w), d4         ; 00A386
        or.w    $6052(a5), d4          ; 00A38A
        move.l  d4, $3C0000.l          ; 00A38E
        adda.w  #$20, a0               ; 00A394
        addi.l  #$00200000, d4         ; 00A398
        tst.b   $6055(a5)              ; 00A39E
        bne.s   $00A3B2                ; 00A3A2
        move.w  #$0320, d4             ; 00A3A4
        tst.w   d0                     ; 00A3A8
        beq.s   $00A3BE                ; 00A3AA
        move.b  #1, $6055(a5)          ; 00A3AC
        andi.w  #0, d4                 ; 00A3B2
        move.b  0(a1,d0.w), d4         ; 00A3B6
        or.w    $6052(a5), d4          ; 00A3BA
        move.l  d4, $3C0000.l          ; 00A3BE
        adda.w  #$20, a0               ; 00A3C4
        addi.l  #$00200000, d4         ; 00A3C8
        rts                            ; 00A3CE
