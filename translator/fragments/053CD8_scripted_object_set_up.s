; scripted object: layer flags $84, full size, action 30 variant $AF, display
; key $20, then a random byte
        org     $053CD8
        move.b  #$84, 59(a4)            ; 053CD8
        move.w  #$FFFF, 46(a4)          ; 053CDE
        move.w  #30, 112(a4)            ; 053CE4
        move.w  #$00AF, 114(a4)         ; 053CEA
        move.w  #$0020, 44(a4)          ; 053CF0
        jsr     $2B2C.w                 ; 053CF6 random byte
