; zoomed screen x, the end: D0.w gains (255 - s) >> 1 plus (255 - s) >> 3,
; s being the high byte of the scale word at (A1); obj_screen_x := D0.w
        org     $00504E
        sub.b   (a1), d1                ; 00504E
        lsr.w   #1, d1                  ; 005050
        add.w   d1, d0                  ; 005052
        lsr.w   #2, d1                  ; 005054
        add.w   d1, d0                  ; 005056
        move.w  d0, 36(a4)              ; 005058
        rts                             ; 00505C
