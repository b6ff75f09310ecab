; layer words, scale indexes $FF and 0, bit 2 of the side flags; the camera task
; $051496 (priority $1000) gets this record as its parent; then the scale from the table
        org     $0513BC
        move.w  #$FF00, $309E(a5)       ; 0513BC
        clr.w   $30A6(a5)               ; 0513C2
        move.w  #$FF00, 104(a4)         ; 0513C6
        ori.b   #4, $283A(a5)           ; 0513CC
        move.w  #$1000, d0              ; 0513D2
        lea     $051496.l, a0           ; 0513D6
        jsr     $2BB8.w                 ; 0513DC
        move.l  a4, 132(a1)             ; 0513E0
        clr.b   210(a4)                 ; 0513E4
        bra.w   $04FAFA                 ; 0513E8
