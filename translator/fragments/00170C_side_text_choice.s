; side text: the text blinks between $06CA00 and the side's own text (by D0.w,
; the mode bit and the system byte $10FD82) every 16 frames; it is written at
; column 6 or 23 of row 3 with D0-D2 kept
        org     $00170C
        lea     $0006CA00.l, a0         ; 00170C
        move.b  -$7F69(a5), d3          ; 001712 frame_count low byte
        andi.b  #$10, d3                ; 001716
        beq.s   $00174A                 ; 00171A
        lea     $0006C814.l, a0         ; 00171C
        tst.w   d0                      ; 001722
        bne.s   $00173C                 ; 001724
        lea     $0006C824.l, a0         ; 001726
        tst.b   $10FD82.l               ; 00172C
        bne.s   $00174A                 ; 001732
        lea     $0006CA10.l, a0         ; 001734
        bra.s   $00174A                 ; 00173A
        btst    #0, $2784(a5)           ; 00173C
        beq.s   $00174A                 ; 001742
        lea     $0006CA20.l, a0         ; 001744
        movem.l d0-d2, -(a7)            ; 00174A
        move.w  #$70C3, d2              ; 00174E column 6, row 3
        tst.w   d4                      ; 001752
        beq.s   $00175A                 ; 001754
        move.w  #$72E3, d2              ; 001756 column 23, row 3
        bsr.w   $00641C                 ; 00175A text writer
