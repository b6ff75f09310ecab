; turn back and wait again: the speed negated, the display key restored, the
; wait from the word table $01D4FA by the sub-index; when it runs out the
; return slide ($01D2EA)
        org     $01D2BA
        neg.w   80(a4)                  ; 01D2BA
        move.w  216(a4), 44(a4)         ; 01D2BE
        moveq   #0, d0                  ; 01D2C4
        move.b  206(a4), d0             ; 01D2C6
        add.w   d0, d0                  ; 01D2CA
        lea     $01D4FA(pc), a0         ; 01D2CC
        move.w  0(a0,d0.w), 210(a4)     ; 01D2D0
        move.l  #$0001D2DC, (a4)        ; 01D2D6
        subq.w  #1, 210(a4)             ; 01D2DC
        bpl.w   $01D46A                 ; 01D2E0
        move.l  #$0001D2EA, (a4)        ; 01D2E4
