; Second expiry of the flash: backdrop cleared, the effect ended, state
; $02219C after four frames.
        org     $022180
        andi.b  #$FD, $2787(a5)         ; 022180
        clr.w   $5930(a5)               ; 022186
        bsr.w   $021D52                 ; 02218A
        move.w  #4, 210(a4)             ; 02218E
        move.l  #$0002219C, (a4)        ; 022194
        rts                             ; 02219A
