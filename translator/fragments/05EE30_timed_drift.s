; drift with a countdown: action 31, full size, handler $05EE42 moves by both
; speeds; when +210 runs out the scene count is lowered once (handler $05EE62);
; the task ends once the count is negative
        org     $05EE30
        move.w  #31, 112(a4)            ; 05EE30
        move.w  #$FFFF, 46(a4)          ; 05EE36
        move.l  #$0005EE42, (a4)        ; 05EE3C
        move.l  80(a4), d0              ; 05EE42
        add.l   d0, 24(a4)              ; 05EE46
        move.l  84(a4), d0              ; 05EE4A
        add.l   d0, 28(a4)              ; 05EE4E
        subq.w  #1, 210(a4)             ; 05EE52
        bpl.s   $05EE62                 ; 05EE56
        subq.w  #1, $5D2(a5)            ; 05EE58
        move.l  #$0005EE62, (a4)        ; 05EE5C
        tst.w   $5D2(a5)                ; 05EE62
        bpl.w   $05DDEE                 ; 05EE66
        move.l  #$00002C2C, (a4)        ; 05EE6A
        bra.w   $05DDEE                 ; 05EE70
