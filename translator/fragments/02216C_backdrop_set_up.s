; Six frames, the palette bank request bit 1 cleared, backdrop colour $4F00.
        org     $02216C
        move.w  #6, 210(a4)             ; 02216C
        andi.b  #$FD, $2787(a5)         ; 022172
        move.w  #$4F00, $5930(a5)       ; 022178
        bra.s   $02219A                 ; 02217E the flash handler's return
