; progress update: the frame record continues at $05BAD2
        org     $022A0A
        move.l  #$0005BAD2, $500(a5)    ; 022A0A
        rts                             ; 022A12
