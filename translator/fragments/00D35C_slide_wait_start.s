; screen object B: wait of 20 frames (16), speed 16 (19), then the slide handler
        org     $00D35C
        move.l  #$0000D380, (a4)        ; 00D35C
        move.w  #20, 210(a4)            ; 00D362
        move.w  #16, 80(a4)             ; 00D368
        tst.b   $621B(a5)               ; 00D36E short timing
        beq.s   $00D380                 ; 00D372
        move.w  #16, 210(a4)            ; 00D374
        move.w  #19, 80(a4)             ; 00D37A
        subq.w  #1, 210(a4)             ; 00D380
        bpl.s   $00D312                 ; 00D384
        move.l  #$0000D39E, (a4)        ; 00D386
        move.w  #15, 210(a4)            ; 00D38C
        tst.b   $621B(a5)               ; 00D392
        beq.s   $00D39E                 ; 00D396
        move.w  #12, 210(a4)            ; 00D398
