; The clearing loop of the auxiliary task record set-up (four longs per pass
; while D0 counts down), then the handler into the record, the caller's D0
; back from the stack, the long at +132 and the active bit.
        org     $006B18
        clr.l   (a2)+                   ; 006B18
        clr.l   (a2)+                   ; 006B1A
        clr.l   (a2)+                   ; 006B1C
        clr.l   (a2)+                   ; 006B1E
        dbra    d0, $006B18             ; 006B20
        move.l  a0, (a1)                ; 006B24 handler
        move.w  (a7)+, d0               ; 006B26
        move.l  #$002F593C, 132(a1)     ; 006B28
        ori.b   #$80, 144(a1)           ; 006B30 active
        rts                             ; 006B36
