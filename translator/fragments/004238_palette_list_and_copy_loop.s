; the end of a palette number list, then the palette list copy: each number's 15 colours from the
; banked palette records into the colour buffer, the end mark $FFFF at the new buffer end
        org     $004238
        .word   $0065                   ; 004238
        .word   $006A                   ; 00423A
        .word   $006B                   ; 00423C
        .word   $0073                   ; 00423E
        .word   $0074                   ; 004240
        .word   $0077                   ; 004242 from here the words read as ORI.W #$0078,-1(A7,A6.L)
        .word   $0078                   ; 004244
        .word   $E8FF                   ; 004246 the list's end word
        movea.l $5920(a5), a2           ; 004248
        moveq   #0, d0                  ; 00424C
        move.w  (a0)+, d0               ; 00424E
        bmi.s   $004276                 ; 004250
        move.w  d0, (a2)                ; 004252
        andi.w  #$00FF, (a2)+           ; 004254
        lsl.l   #5, d0                  ; 004258
        lea     $00200006.l, a1         ; 00425A
        adda.l  d0, a1                  ; 004260
        move.w  -2(a1), (a2)+           ; 004262
        move.l  (a1)+, (a2)+            ; 004266
        move.l  (a1)+, (a2)+            ; 004268
        move.l  (a1)+, (a2)+            ; 00426A
        move.l  (a1)+, (a2)+            ; 00426C
        move.l  (a1)+, (a2)+            ; 00426E
        move.l  (a1)+, (a2)+            ; 004270
        move.l  (a1)+, (a2)+            ; 004272
        bra.s   $00424C                 ; 004274
