; reach test of the other fighter: facing update, or the variant-23 state routine and the frame tail
        org     $00F628
        bsr.w   $00F97E                 ; 00F628 reach test
        nop                             ; 00F62C
        beq.w   $00FC40                 ; 00F62E
        bne.s   $00F5CC                 ; 00F632
        move.w  #22, 114(a4)            ; 00F634
        move.w  #$FFFF, 120(a4)         ; 00F63A
        jsr     $4D50.l                 ; 00F640
