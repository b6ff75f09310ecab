; both fade buffers closed with $FFFF
        org     $004A54
        move.w  #$FFFF, (a2)            ; 004A54
        move.w  #$FFFF, (a3)            ; 004A58
        rts                             ; 004A5C
