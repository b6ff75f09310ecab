; Fix-layer fill stepped once a frame (handler $01EEC0); when it ends the
; mode bits are reset and the frame record takes the handler kept at +54.
        org     $01EEB6
        bpl.w   $01F9DE                 ; 01EEB6
        move.l  #$0001EEC0, (a4)        ; 01EEBA
        jsr     $2566.w                 ; 01EEC0 fill step
        beq.w   $01F9DE                 ; 01EEC4 not finished
        andi.b  #$F5, $2785(a5)         ; 01EEC8
        cmpi.b  #5, $2842(a5)           ; 01EECE play_mode
        bne.s   $01EEDC                 ; 01EED4
        bset    #1, $2785(a5)           ; 01EED6
        move.l  54(a4), $500(a5)        ; 01EEDC frame_record handler
        bra.w   $01F9DE                 ; 01EEE2
