; the frame record's handler := $056712
        org     $056708
        move.l  #$00056712, $500(a5)    ; 056708
        rts                             ; 056710
