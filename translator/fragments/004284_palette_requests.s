; Palette request copier: per pair of the list at A0 the target number and
; the fifteen colours of a banked-window palette record into the colour buffer.
        org     $004280
        movea.l $5920(a5), a2           ; 004280
next:
        moveq   #0, d0                  ; 004284
        move.w  (a0)+, d0               ; 004286 source record
        bmi.s   $004276                 ; 004288
        move.w  (a0)+, (a2)             ; 00428A target palette
        andi.w  #$00FF, (a2)+           ; 00428C
        lea     $200002.l, a1           ; 004290
        lsl.l   #5, d0                  ; 004296
        adda.l  d0, a1                  ; 004298
        addq.l  #2, a1                  ; 00429A
        move.w  (a1)+, (a2)+            ; 00429C
        move.l  (a1)+, (a2)+            ; 00429E
        move.l  (a1)+, (a2)+            ; 0042A0
        move.l  (a1)+, (a2)+            ; 0042A2
        move.l  (a1)+, (a2)+            ; 0042A4
        move.l  (a1)+, (a2)+            ; 0042A6
        move.l  (a1)+, (a2)+            ; 0042A8
        move.l  (a1)+, (a2)+            ; 0042AA
        bra.s   next                    ; 0042AC
