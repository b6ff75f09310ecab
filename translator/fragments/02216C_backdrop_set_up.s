; Six frames, the palette bank request bit 1 cleared, backdrop colour $4F00.
        org     $02216C
        move.w  #6, 210(a4)             ; 02216C
        andi.b  #$FD, $2787(a5)         ; 022172
        move.w  #$4F00, $5930(a5)       ; 022178
        bra.w   $022182                 ; 02217E
        rts                             ; 022182
