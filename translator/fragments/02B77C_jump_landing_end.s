; landing end of a jump: the air step's call, then at the landing the request,
; byte +226 bit 4 and variant +8; at the hold the state end by the code of byte +301
        org     $02B77C
        move.l  80(a4), d0              ; 02B77C
        add.l   d0, 24(a4)              ; 02B780
        jsr     $00002F34.l             ; 02B784
        bne.w   $02A186                 ; 02B78A
        jsr     $00017316.l             ; 02B78E
        ori.b   #$10, 226(a4)           ; 02B794
        movea.l 194(a4), a0             ; 02B79A
        move.w  8(a0), 114(a4)          ; 02B79E
        jsr     $00004D50.l             ; 02B7A4
        move.l  #$0002B7B0, (a4)        ; 02B7AA
        tst.b   124(a4)                 ; 02B7B0
        bpl.w   $02A186                 ; 02B7B4
        andi.b  #$9F, 226(a4)           ; 02B7B8
        jsr     $000147D6.l             ; 02B7BE
        beq.s   $02B7CC                 ; 02B7C4
        jmp     $000145F6.l             ; 02B7C6
        movea.l 194(a4), a0             ; 02B7CC
        move.w  10(a0), 114(a4)         ; 02B7D0
        jsr     $00004D50.l             ; 02B7D6
        jmp     $000145E4.l             ; 02B7DC
