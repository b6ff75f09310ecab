; announcement: place the new record A1 (the parent's y when it has one), then
; park this task at $021F5E
        org     $021F16
        move.w  #75, 114(a1)            ; 021F16
        move.w  #160, 36(a1)            ; 021F1C
        move.w  #140, 38(a1)            ; 021F22
        tst.w   38(a4)                  ; 021F28
        beq.s   $021F34                 ; 021F2C
        move.w  38(a4), 38(a1)          ; 021F2E
        move.l  #$00FFFFFF, 194(a1)     ; 021F34
        clr.b   209(a1)                 ; 021F3C
        ori.b   #$10, 59(a1)            ; 021F40
        move.w  #0, 210(a4)             ; 021F46
        move.b  #$86, 194(a4)           ; 021F4C
        clr.b   209(a4)                 ; 021F52
        move.l  #$00021F5E, (a4)        ; 021F56
        rts                             ; 021F5C
