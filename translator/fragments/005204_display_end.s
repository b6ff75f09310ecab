; Last instructions of the display request: entry counts, then return.
        org     $005204
        addq.w  #1, $2E68(a5)           ; 005204
        addq.w  #1, $6034(a5)           ; 005208
        clr.w   d6                      ; 00520C
        rts                             ; 00520E
