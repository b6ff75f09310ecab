; after each fade step: the count runs out into handler $05F170, else the
; figure is animated and shown
        org     $05F160
        subq.w  #1, 210(a4)             ; 05F160
        bpl.w   $05DDEE                 ; 05F164
        move.l  #$0005F170, (a4)        ; 05F168
        rts                             ; 05F16E
