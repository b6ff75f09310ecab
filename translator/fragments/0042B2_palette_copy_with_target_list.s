; palette copy with a list of targets: per source record number at (A0)+ the
; target word from (A1)+ (low byte kept), then the 15 colours of the banked
; record; a negative source word closes the buffer at $004276
        org     $0042B2
        moveq   #0, d0                  ; 0042B2
        move.w  (a0)+, d0               ; 0042B4
        bmi.w   $004276                 ; 0042B6
        move.w  (a1)+, (a2)             ; 0042BA
        andi.w  #$00FF, (a2)+           ; 0042BC
        lsl.l   #5, d0                  ; 0042C0
        lea     $200002.l, a3           ; 0042C2
        adda.l  d0, a3                  ; 0042C8
        addq.l  #2, a3                  ; 0042CA
        move.w  (a3)+, (a2)+            ; 0042CC
        move.l  (a3)+, (a2)+            ; 0042CE
        move.l  (a3)+, (a2)+            ; 0042D0
        move.l  (a3)+, (a2)+            ; 0042D2
        move.l  (a3)+, (a2)+            ; 0042D4
        move.l  (a3)+, (a2)+            ; 0042D6
        move.l  (a3)+, (a2)+            ; 0042D8
        move.l  (a3)+, (a2)+            ; 0042DA
        bra.s   $0042B2                 ; 0042DC
