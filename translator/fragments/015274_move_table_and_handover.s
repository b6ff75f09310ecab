; move routine table (four cases) and the cases: clear the step argument and
; hand over to the handler kept in +288; the third also sets bit 7 of +226
        org     $015274
        .word   $0001                   ; 015274 case $015284
        .word   $5284                   ; 015276 read as ADDQ.L #1,D4
        .word   $0001                   ; 015278 case $015288, read as ORI.B #$88,D1
        .word   $5288                   ; 01527A
        .word   $0001                   ; 01527C case $01528C, read as ORI.B #$8C,D1
        .word   $528C                   ; 01527E
        .word   $0001                   ; 015280 case $015296, read as ORI.B #$96,D1
        .word   $5296                   ; 015282
        bra.w   $015296                 ; 015284
        bra.w   $015296                 ; 015288
        ori.b   #$80, 226(a4)           ; 01528C
        bra.w   $015296                 ; 015292
        clr.l   170(a4)                 ; 015296 step argument
        bra.w   $014B74                 ; 01529A kept handler
        moveq   #3, d0                  ; 01529E
