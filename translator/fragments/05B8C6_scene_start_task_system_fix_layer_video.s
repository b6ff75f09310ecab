; Scene start: task system, fix layer, video set-up, auxiliary records off,
; then the message at $078EA4 (its return is also the new handler).
        org     $05B8C6
        jsr     $2B54.w                 ; 05B8C6 task system
        jsr     $615E.w                 ; 05B8CA fix-layer clear
        jsr     $30E2.w                 ; 05B8CE video set-up
        jsr     $6C70.w                 ; 05B8D2 auxiliary records off
        clr.b   210(a4)                 ; 05B8D6
        move.l  #$0005B8EA, (a4)        ; 05B8DA
        lea     $00078EA4.l, a0         ; 05B8E0 message
        jsr     $6410.w                 ; 05B8E6 text writer
