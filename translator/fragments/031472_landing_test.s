; the vertical step; on landing $010C04, else the frame tail
        org     $031472
        jsr     $002F34.l               ; 031472
        bne.w   $0310D6                 ; 031478 frame tail
        jsr     $010C04.l               ; 03147C
