; handler $033C3A: x moved by the speed, the vertical step; falling starts variant +$D6 with the request word $5F
        org     $033C34
        move.l  #$00033C3A, (a4)        ; 033C34
        move.l  80(a4), d0              ; 033C3A
        add.l   d0, 24(a4)              ; 033C3E
        jsr     $00002F34.l             ; 033C42
        tst.w   d1                      ; 033C48
        bpl.w   $033892                 ; 033C4A
        move.w  #$5F, 246(a4)           ; 033C4E
        move.w  $D6(a4), 114(a4)        ; 033C54
        move.w  #$FFFF, 120(a4)         ; 033C5A
        jsr     $00004D50.l             ; 033C60
