; special move start: state preparation, bit 2 of +225, the button pick, the
; variants, handler $02BC90 (or $02BCC2 with the other variant when bit 4 of
; the pick is clear), the animation restarted
        org     $02BBF4
        jsr     $01A756.l               ; 02BBF4 state preparation
        ori.b   #$04, 225(a4)           ; 02BBFA
        move.b  121(a3), 420(a4)        ; 02BC00 button pick
        move.w  #152, 246(a4)           ; 02BC06
        move.w  #128, 210(a4)           ; 02BC0C
        move.w  #35, 212(a4)            ; 02BC12
        move.w  #36, $D6(a4)            ; 02BC18
        clr.w   216(a4)                 ; 02BC1E
        move.l  #$0002BC90, (a4)        ; 02BC22
        btst    #4, 420(a4)             ; 02BC28
        bne.w   $02BC3E                 ; 02BC2E
        move.w  #129, 210(a4)           ; 02BC32
        move.l  #$0002BCC2, (a4)        ; 02BC38
        move.w  210(a4), 114(a4)        ; 02BC3E
        move.w  #$FFFF, 120(a4)         ; 02BC44 restart
        jsr     $004D50.l               ; 02BC4A animation step
