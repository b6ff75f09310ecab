; end of the vertical slide: placed at y = 48, a wait of 8 frames (6 with the
; short timings), then the done mark and the done signal
        org     $00D444
        bpl.s   $00D47A                 ; 00D444
        move.l  #$0000D46A, (a4)        ; 00D446
        move.w  #48, 28(a4)             ; 00D44C
        move.l  #$0000D46A, (a4)        ; 00D452
        move.w  #8, 210(a4)             ; 00D458
        tst.b   $621B(a5)               ; 00D45E
        beq.s   $00D46A                 ; 00D462
        move.w  #6, 210(a4)             ; 00D464
        subq.w  #1, 210(a4)             ; 00D46A
        bpl.s   $00D47A                 ; 00D46E
