; Debug object: its pixel row from the screen top and its screen y, less 16,
; then the animation step.
        org     $009E9C
        add.w   38(a4), d0              ; 009E9C
        subi.w  #16, d0                 ; 009EA0
        move.w  d0, 28(a4)              ; 009EA4
        bsr.w   $004D50                 ; 009EA8 animation step
