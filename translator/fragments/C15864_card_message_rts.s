; Return at the end of the message wait, also the exit of the message path
; for results below $81.
        org     $C15864
        rts                             ; C15864
