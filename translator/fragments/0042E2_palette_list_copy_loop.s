; palette list copy: per list word a destination number counted in D1,
; then the 15 colours of the banked palette record; a negative word ends
; the buffer
        org     $0042E2
        moveq   #0, d0                  ; 0042E2
        move.w  (a0)+, d0               ; 0042E4
        bmi.w   $004276                 ; 0042E6
        andi.w  #$00FF, d1              ; 0042EA
        move.w  d1, (a2)+               ; 0042EE
        addq.w  #1, d1                  ; 0042F0
        lsl.l   #5, d0                  ; 0042F2
        lea     $00200006.l, a3         ; 0042F4
        adda.l  d0, a3                  ; 0042FA
        move.w  -2(a3), (a2)+           ; 0042FC
        move.l  (a3)+, (a2)+            ; 004300
        move.l  (a3)+, (a2)+            ; 004302
        move.l  (a3)+, (a2)+            ; 004304
        move.l  (a3)+, (a2)+            ; 004306
        move.l  (a3)+, (a2)+            ; 004308
        move.l  (a3)+, (a2)+            ; 00430A
        move.l  (a3)+, (a2)+            ; 00430C
        bra.s   $0042E2                 ; 00430E
