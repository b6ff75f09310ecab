; counter display text: the string $06C9C0 with attribute $03
        org     $002512
        lea     $06C9C0.l, a0           ; 002512
        move.w  #$0300, d0              ; 002518
        move.l  #$00200000, d1          ; 00251C
        jsr     $0061F8.l               ; 002522 string writer
