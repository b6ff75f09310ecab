; Six-choice line: C clear resets the value to 0 and prints its text; C and
; N set restore D0, D1 and A0 and step the value by bit 0 of D0 (up when
; clear), skipping 4 while both sides take part, wrapped into 0..5.
        org     $00E3A0
        bcs.s   $00E412                 ; 00E3A0
        clr.w   210(a4)                 ; 00E3A2
        moveq   #0, d0                  ; 00E3A6
        move.b  210(a4), d0             ; 00E3A8
        add.w   d0, d0                  ; 00E3AC
        add.w   d0, d0                  ; 00E3AE
        lea     $06E6A0.l, a0           ; 00E3B0
        movea.l 0(a0,d0.w), a0          ; 00E3B6
        jsr     $6570.w                 ; 00E3BA string printer
