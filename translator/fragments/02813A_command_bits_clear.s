; the command bits cleared
        org     $02813A
        clr.b   372(a4)                 ; 02813A
        rts                             ; 02813E
