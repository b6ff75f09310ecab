; fade step end: below the limit the fade is over (bit 2 of the palette
; bank flags, delay byte $FF, handler $004CE2 frees the task)
        org     $004CC8
        cmp.w   212(a4), d0             ; 004CC8
        bge.s   $004CE0                 ; 004CCC
        bset    #2, $2787(a5)           ; 004CCE
        move.b  #$FF, 216(a4)           ; 004CD4
        move.l  #$00004CE2, (a4)        ; 004CDA
        rts                             ; 004CE0
