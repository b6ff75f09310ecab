; set-up of a jumping move, then the attribute lookup
        org     $034604
        ori.b   #$B8, d2               ; 034604
        move.b  #3, $108(a4)           ; 034608
        move.b  #$26, $EF(a4)          ; 03460E
        move.w  #$00C7, $F6(a4)        ; 034614
        move.w  #$00B6, $D2(a4)        ; 03461A
        move.w  #$00B8, $D4(a4)        ; 034620
        move.w  #$00BA, $D6(a4)        ; 034626
        move.l  #$00060000, 80(a4)     ; 03462C
        move.l  #$00080000, 88(a4)     ; 034634
        move.l  #$00008000, 92(a4)     ; 03463C
        btst    #5, $1A4(a4)           ; 034644
        bne.w   $034674                ; 03464A
        move.b  #5, $108(a4)           ; 03464E
        move.b  #$27, $EF(a4)          ; 034654
        move.w  #$00B7, $D2(a4)        ; 03465A
        move.w  #$00B9, $D4(a4)        ; 034660
        move.w  #$00BB, $D6(a4)        ; 034666
        move.l  #$000A0000, 88(a4)     ; 03466C
        jsr     $12CB0.l               ; 034674
