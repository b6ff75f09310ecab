; a spawned task when byte +294 is set, otherwise the idle handler with
; bit 0 of +244 set
        org     $01460C
        filler  4                       ; 01460C a word store whose last word is $01D4
        .word   $01D4                   ; 014610
        tst.b   294(a4)                 ; 014612
        bne.w   $01462A                 ; 014616
        ori.b   #1, 244(a4)             ; 01461A
        move.l  #$00011276, (a4)        ; 014620
        bra.w   $0111AE                 ; 014626
        bsr.w   $01425E                 ; 01462A spawns a task
