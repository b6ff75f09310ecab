; collision pass, hit registration on the target A4: the kind bytes of both boxes into +172 and
; +173, the attacker into +178, and the first time (bit 7 of +230 clear) the handler exchanged
; with +174 through D3 and bit 7 of +230 set; an attacker byte +170 of 45 or 46 clears the words
; +172 of A1 and +170 of A4; handlers come back at $003336 (by Z) and $00333A
        org     $003302
        move.b  (a6), 172(a4)          ; 003302
        move.b  (a2), 173(a4)          ; 003306
        move.l  a1, 178(a4)            ; 00330A
        tst.b   230(a4)                ; 00330E
        bmi.w   $003326                ; 003312
        move.l  (a4), d3               ; 003316
        move.l  174(a4), (a4)          ; 003318
        move.l  d3, 174(a4)            ; 00331C
        ori.b   #$80, 230(a4)          ; 003320
        cmpi.b  #$2D, 170(a1)          ; 003326
        beq.w   $00333E                ; 00332C
        cmpi.b  #$2E, 170(a1)          ; 003330
        bne.s   $003346                ; 003336
        bra.s   $00333E                ; 003338
        bra.w   $003346                ; 00333A
