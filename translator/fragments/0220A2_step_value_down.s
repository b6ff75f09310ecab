; Word +194 lowered by 32 and its low byte copied to the scale byte +46; at
; a negative value both are cleared and D0 = -1 ends the fade.
        org     $0220A2
        moveq   #0, d0                  ; 0220A2
        subi.w  #32, 194(a4)            ; 0220A4
        move.b  195(a4), 46(a4)         ; 0220AA
        tst.w   194(a4)                 ; 0220B0
        bpl.w   $0220C2                 ; 0220B4
        clr.b   46(a4)                  ; 0220B8
        clr.w   194(a4)                 ; 0220BC
        moveq   #-1, d0                 ; 0220C0
        rts                             ; 0220C2
