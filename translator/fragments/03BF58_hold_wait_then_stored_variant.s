; the frame tail until the animation holds, then the stored variant
        org     $03BF58
        tst.b   124(a4)                 ; 03BF58 hold bit
        bpl.w   $03A81A                 ; 03BF5C frame tail
        move.w  212(a4), 114(a4)        ; 03BF60
        jsr     $4D50.l                 ; 03BF66 animation step
