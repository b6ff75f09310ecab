; Hexadecimal digit cells from the tile table at $008764: four digits of D1.w
; from $008774, three digits from $00878A (the first from the high byte of
; D1.w, the others from the low byte of D3.w); the step D2 is added to the
; cell before each digit after the first.
        org     $008774
        move.w  d1, d3                  ; 008774
        lsr.w   #8, d1                  ; 008776
        lsr.w   #4, d1                  ; 008778 top nibble
        move.b  $008764(pc,d1.w), d0    ; 00877A
        move.l  d0, $3C0000.l           ; 00877E
        move.w  d3, d1                  ; 008784
        andi.w  #$0F00, d1              ; 008786
        lsr.w   #8, d1                  ; 00878A
        move.b  $008764(pc,d1.w), d0    ; 00878C
        add.l   d2, d0                  ; 008790
        move.l  d0, $3C0000.l           ; 008792
        move.w  d3, d1                  ; 008798
        andi.w  #$00F0, d1              ; 00879A
        lsr.w   #4, d1                  ; 00879E
        move.b  $008764(pc,d1.w), d0    ; 0087A0
        add.l   d2, d0                  ; 0087A4
        move.l  d0, $3C0000.l           ; 0087A6
        andi.w  #$000F, d3              ; 0087AC
        move.b  $008764(pc,d3.w), d0    ; 0087B0
        add.l   d2, d0                  ; 0087B4
        move.l  d0, $3C0000.l           ; 0087B6
        rts                             ; 0087BC
