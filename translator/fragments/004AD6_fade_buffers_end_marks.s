; both fade buffers end with $FFFF
        org     $004AD6
        move.w  #$FFFF, (a2)            ; 004AD6
        move.w  #$FFFF, (a3)            ; 004ADA
        rts                             ; 004ADE
