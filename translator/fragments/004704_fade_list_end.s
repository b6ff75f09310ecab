; End of the two-palette fader's list: the end word and the buffer pointer.
        org     $004704
        move.w  #$FFFF, (a2)            ; 004704
        move.l  a2, $5920(a5)           ; 004708 colour_buffer_ptr
        rts                             ; 00470C
