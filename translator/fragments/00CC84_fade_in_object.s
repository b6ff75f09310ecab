; fade-in object: palettes built at level 0, then a wait of 10 frames (8 with
; the short timings) from $00CCA8, where the countdown and the fade run
        org     $00CC84
        clr.w   $5928(a5)               ; 00CC84
        lea     $00CD06(pc), a0         ; 00CC88
        jsr     $4478.w                 ; 00CC8C returns to 00CC90
        move.w  #10, 210(a4)            ; 00CC90
        move.l  #$0000CCA8, (a4)        ; 00CC96
        tst.b   $621B(a5)               ; 00CC9C
        beq.s   $00CCA8                 ; 00CCA0
        move.w  #8, 210(a4)             ; 00CCA2
