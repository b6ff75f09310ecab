; The state's handler becomes the frame-hook call at $00F64C: the long +8 of the record that
; obj_frame_hook (+404) points at is called.
        org     $00F646
        move.l  #$0000F64C, (a4)        ; 00F646
        movea.l 404(a4), a0             ; 00F64C frame hook
        movea.l 8(a0), a0               ; 00F650
        jsr     (a0)                    ; 00F654
