; kept handler $01B37A, then the common check: Z set launches the leap
; ($01AA10); otherwise the side bit step with the word +$D6 = $D0, or $EE
; when byte +216 is 1
        org     $01B368
        move.l  #$0001B37A, 54(a4)      ; 01B368
        bsr.w   $01B7D4                 ; 01B370
        nop                             ; 01B374
        beq.w   $01AA10                 ; 01B376
        bsr.w   $01AB60                 ; 01B37A
        move.w  #$00D0, $D6(a4)         ; 01B37E
        cmpi.b  #1, 216(a4)             ; 01B384
        bne.s   $01B392                 ; 01B38A
        move.w  #$00EE, $D6(a4)         ; 01B38C
        bra.w   $01AB2E                 ; 01B392
