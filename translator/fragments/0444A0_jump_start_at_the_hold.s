; at the hold: a jump of 3.0 up and 2.0 sideways in the direction of the old
; speed, animation variant from +198; else the frame tail.  The BPL.W's
; displacement word $0004 and the NEG.L after it read as ORI.B #$80,D4 from $0444C4.
        org     $0444A0
        tst.b   124(a4)                 ; 0444A0
        bpl.w   $043424                 ; 0444A4
        move.l  #$00020000, d0          ; 0444A8
        move.l  #$00030000, 88(a4)      ; 0444AE
        move.l  #$00009000, 92(a4)      ; 0444B6
        tst.l   80(a4)                  ; 0444BE
        bpl.w   $0444C8                 ; 0444C2
        neg.l   d0                      ; 0444C6
        move.l  d0, 80(a4)              ; 0444C8
        move.w  198(a4), 114(a4)        ; 0444CC
        jsr     $4D50.l                 ; 0444D2
