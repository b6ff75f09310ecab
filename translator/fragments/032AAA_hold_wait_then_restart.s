; the frame tail until the animation holds, then the stored variant restarted
        org     $032AAA
        tst.b   124(a4)                 ; 032AAA hold bit
        bpl.w   $03261A                 ; 032AAE frame tail
        move.w  212(a4), 114(a4)        ; 032AB2
        move.w  #$FFFF, 120(a4)         ; 032AB8 restart the animation
        jsr     $4D50.l                 ; 032ABE animation step
