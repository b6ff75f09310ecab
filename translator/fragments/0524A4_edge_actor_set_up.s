; edge actor set-up: layer words, scale index words, display value 13 and the
; edge handler; request 16 unless A5+$27ED is set
        org     $0524A4
        move.w  #$FF00, $309E(a5)       ; 0524A4
        move.w  #$FF00, $30A6(a5)       ; 0524AA
        move.w  #$FFFF, 104(a4)         ; 0524B0
        move.w  #13, 96(a4)             ; 0524B6
        move.l  #$0004FAF0, (a4)        ; 0524BC
        tst.b   $27ED(a5)               ; 0524C2
        beq.s   $0524CA                 ; 0524C6
        rts                             ; 0524C8
        move.w  #16, d0                 ; 0524CA
        jsr     $6AA8.w                 ; 0524CE request
