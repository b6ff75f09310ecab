; button hold: the count at +210 runs while a button of the pick (mask $50) is
; held; released or run out, the reaction bit and the variant from +$D6
        org     $03C142
        jsr     $004D50.l               ; 03C142
        move.l  #$0003C14E, (a4)        ; 03C148
        move.b  420(a4), d0             ; 03C14E buttons of the pick
        andi.b  #$50, d0                ; 03C152
        and.b   (a6), d0                ; 03C156 still held?
        beq.w   $03C164                 ; 03C158
        subq.w  #1, 210(a4)             ; 03C15C
        bpl.w   $03A81A                 ; 03C160
        ori.b   #$80, 209(a4)           ; 03C164
        move.w  $D6(a4), 114(a4)        ; 03C16A
        jsr     $004D50.l               ; 03C170
        move.l  #$0003C17C, (a4)        ; 03C176
