; scene switch: the frame record's handler := $00E344
        org     $00E814
        move.l  #$0000E344, $500(a5)    ; 00E814
        rts                             ; 00E81C
