; the frame tail until the animation holds, then the stored variant
; restarted and the handler $03AD8A (horizontal move, vertical motion step)
; run at once
        org     $03AD64
        move.l  #$0003AD6A, (a4)        ; 03AD64
        tst.b   124(a4)                 ; 03AD6A hold bit
        bpl.w   $03A81A                 ; 03AD6E frame tail
        move.w  212(a4), 114(a4)        ; 03AD72
        move.w  #$FFFF, 120(a4)         ; 03AD78 restart the animation
        jsr     $4D50.l                 ; 03AD7E animation step
        move.l  #$0003AD8A, (a4)        ; 03AD84
        move.l  80(a4), d0              ; 03AD8A x speed
        add.l   d0, 24(a4)              ; 03AD8E x += speed
        jsr     $2F34.l                 ; 03AD92 vertical motion step
