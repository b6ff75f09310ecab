; the record's handler := $002C2C (ends the task on its next run) and return;
; then the fade level from the word +194 and the faded palettes of the list
; at $050098
        org     $05000A
        move.l  #$00002C2C, (a4)        ; 05000A
        rts                             ; 050010
        move.w  194(a4), $5928(a5)      ; 050012
