; table long for the current object: the table at A1 ($802000 unless Z), the
; row from (A0) and the word +390, the column from the byte +369; the long
; goes to A5+$6814, then a random byte is drawn
        org     $026A6A
        beq.s   $026A72                 ; 026A6A
        movea.l #$00802000, a1          ; 026A6C
        move.b  (a0), d0                ; 026A72
        move.b  d0, $5AF0(a5)           ; 026A74
        moveq   #0, d1                  ; 026A78
        move.w  390(a4), d1             ; 026A7A
        lsl.l   #8, d1                  ; 026A7E
        lsl.w   #4, d0                  ; 026A80
        adda.w  d0, a1                  ; 026A82
        adda.l  d1, a1                  ; 026A84
        moveq   #0, d0                  ; 026A86
        move.b  369(a4), d0             ; 026A88
        andi.b  #$FE, d0                ; 026A8C
        adda.l  d0, a1                  ; 026A90
        move.l  (a1), $6814(a5)         ; 026A92
        lea     $6814(a5), a1           ; 026A96
        move.b  369(a4), d0             ; 026A9A
        andi.w  #1, d0                  ; 026A9E
        adda.l  d0, a1                  ; 026AA2
        jsr     $2B2C.w                 ; 026AA4 random byte
