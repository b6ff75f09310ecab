; Animation restart: timer, hold, frame-event bits and frame count cleared,
; the first frame loaded.
        org     $004D70
        clr.b   122(a4)                 ; 004D70 obj_anim_timer
        clr.b   124(a4)                 ; 004D74 obj_anim_hold
        clr.b   125(a4)                 ; 004D78 obj_frame_flags
        clr.w   128(a4)                 ; 004D7C frame count
        bsr.w   $004DAE                 ; 004D80 frame loader
        moveq   #0, d0                  ; 004D84
        rts                             ; 004D86
