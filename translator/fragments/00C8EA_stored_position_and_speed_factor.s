; placed at the stored pixel position (+198/+200, fractions cleared), the x
; speed scaled by $D47B/65536 ($B111 with the short timings)
        org     $00C8EA
        move.w  198(a4), 24(a4)         ; 00C8EA
        move.w  200(a4), 28(a4)         ; 00C8F0
        clr.w   26(a4)                  ; 00C8F6
        clr.w   30(a4)                  ; 00C8FA
        move.l  80(a4), d0              ; 00C8FE
        move.w  #$D47B, d1              ; 00C902
        tst.b   $621B(a5)               ; 00C906
        beq.s   $00C910                 ; 00C90A
        move.w  #$B111, d1              ; 00C90C
        jsr     $2DF4.w                 ; 00C910 returns to 00C914
