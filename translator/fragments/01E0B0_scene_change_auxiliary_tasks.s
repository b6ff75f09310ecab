; scene change: auxiliary tasks off, request $41, the next scene's handler
        org     $01E0B0
        move.l  d6, 45(a3,d0.w)        ; 01E0B0
        ori.b   #$84, -(a0)            ; 01E0B4
        jsr     $6C70.l                ; 01E0B8
        move.w  #$0041, d0             ; 01E0BE
        jsr     $6A7E.l                ; 01E0C2
        move.l  #$0005668A, $500(a5)   ; 01E0C8
        rts                            ; 01E0D0
