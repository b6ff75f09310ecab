; banked data read as code: a test of D0, D6.b down by 8, then word additions into
; A2 (from A7+$2020, from A0, A2, A4 and A6 indexed by A5.w, from $FFD4F9 and
; from $2D3D03) with a long popped from -(A0) into D0 after each but the first,
; A2 down by $2B03, a last long popped, and the illegal word
        org     $2D67E0
        .word   $4A80                   ; 2D67E0 tst.l d0
        .word   $5106                   ; 2D67E2 subq.b #8, d6
        .word   $D4EF,$2020             ; 2D67E4 adda.w $2020(a7), a2
        .word   $D4F0,$D0F1             ; 2D67E8 adda.w -15(a0,a5.w), a2
        .word   $2020                   ; 2D67EC move.l -(a0), d0
        .word   $D4F2,$D0F3             ; 2D67EE adda.w -13(a2,a5.w), a2
        .word   $2020                   ; 2D67F2 move.l -(a0), d0
        .word   $D4F4,$D0F5             ; 2D67F4 adda.w -11(a4,a5.w), a2
        .word   $2020                   ; 2D67F8 move.l -(a0), d0
        .word   $D4F6,$D0F7             ; 2D67FA adda.w -9(a6,a5.w), a2
        .word   $2020                   ; 2D67FE move.l -(a0), d0
        .word   $D4F8,$D4F9             ; 2D6800 adda.w $FFD4F9.w, a2 (read at $FFD4F8)
        .word   $2020                   ; 2D6804 move.l -(a0), d0
        .word   $D4FA,$D4FB             ; 2D6806 adda.w $2D3D03(pc), a2 (read at $2D3D02)
        .word   $2020                   ; 2D680A move.l -(a0), d0
        .word   $94FC,$2B03             ; 2D680C suba.w #$2B03, a2
        .word   $2020                   ; 2D6810 move.l -(a0), d0
        .word   $4AFC                   ; 2D6812 illegal
