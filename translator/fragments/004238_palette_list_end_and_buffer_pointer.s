; the end of a palette number list, then the colour buffer pointer for the palette list copy at $00424C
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
