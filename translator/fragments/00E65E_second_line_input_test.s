; Line of +211: printed at once while the +210 byte is set; otherwise a
; direction or button among bits 2-5 of A5+$5A7D saves D0, D1, A0 and
; requests 28 before the step, and no input prints the current text.
        org     $00E65E
        tst.b   210(a4)                 ; 00E65E
        bne.s   $00E692                 ; 00E662
        move.b  $5A7D(a5), d0           ; 00E664
        andi.b  #$3C, d0                ; 00E668
        beq.s   $00E692                 ; 00E66C
        movem.l d0-d1/a0, -(a7)         ; 00E66E
        move.w  #$1C, d0                ; 00E672
        jsr     $6AA8.w                 ; 00E676 request 28
