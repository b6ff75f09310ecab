; computer side, after the command block is filled: a positive state runs the
; current command, a zero state with bit 1 of byte +228 draws a random byte for
; the press choice; then the input check (command bits, events $10 with the
; other side's guard), the random approach start, or on to the command tail
        org     $025D02
        tst.b   371(a4)                 ; 025D02
        bmi.s   $025D18                 ; 025D06
        bne.w   $025EBE                 ; 025D08 run the current command
        btst    #1, 228(a4)             ; 025D0C
        beq.s   $025D18                 ; 025D12
        bra.w   $026742                 ; 025D14 random byte for the press choice
        move.l  4(a6), d1               ; 025D18
        andi.l  #$00A8AAAA, d1          ; 025D1C
        bne.s   $025D32                 ; 025D22 to the command path
        cmpi.b  #$10, 244(a4)           ; 025D24
        beq.s   $025D34                 ; 025D2A
        tst.b   244(a4)                 ; 025D2C
        beq.s   $025D44                 ; 025D30
        bra.s   $025DA4                 ; 025D32
        btst    #2, 224(a3)             ; 025D34 the other side guards
        beq.s   $025D44                 ; 025D3A
        bsr.w   $02677C                 ; 025D3C away code
        bset    #1, (a6)                ; 025D40
        tst.b   372(a4)                 ; 025D44
        bpl.w   $025ED2                 ; 025D48
        tst.b   292(a4)                 ; 025D4C
        bmi.w   $025ED2                 ; 025D50
        btst    #5, 372(a4)             ; 025D54
        bne.w   $025ED2                 ; 025D5A
        btst    #4, 224(a4)             ; 025D5E
        beq.w   $025ED2                 ; 025D64
        bset    #5, 372(a4)             ; 025D68
        jsr     $2B2C.w                 ; 025D6E random byte for the approach
