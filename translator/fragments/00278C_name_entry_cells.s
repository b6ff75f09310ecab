; name entry: the text pointer kept, the cell from column +4 and row +6,
; then the name's characters written there
        org     $00278C
        move.l  a0, 22(a4)              ; 00278C from $00278E: ori.b #$2C, (a6)
        move.w  4(a4), d0               ; 002790 from $002792: ori.b #$2C, d4
        move.w  6(a4), d1               ; 002794 from $002796: ori.b #$B9, d6
        jsr     $00006320.l             ; 002798 from $00279A: ori.b #$20, d0
        movea.l 22(a4), a0              ; 00279E
        move.w  #$1300, d0              ; 0027A2
        move.l  #$00200000, d1          ; 0027A6
        jsr     $000061F8.l             ; 0027AC
