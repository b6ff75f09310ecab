; the status port flag set: scene step $FE and the text $06C9A4
        org     $05703A
        move.b  #$FE, $5D1(a5)          ; 05703A
        lea     $06C9A4.l, a0           ; 057040
        jsr     $006570.l               ; 057046 string printer
        rts                             ; 05704C
