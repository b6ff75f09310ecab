; A new record (A1) at the screen's top left, full size, with A4 as its
; parent.
        org     $00A990
        move.w  #$FFFF, 46(a1)          ; 00A990 obj_scale
        move.w  #$9999, 44(a1)          ; 00A996 obj_display_key
        move.w  #31, 112(a1)            ; 00A99C obj_action
        move.l  $307E(a5), 24(a1)       ; 00A9A2 screen_left_x
        move.l  $308E(a5), 28(a1)       ; 00A9A8 screen_top_y
        move.l  a4, 132(a1)             ; 00A9AE obj_parent
        rts                             ; 00A9B2
