; launch with speed 14 and deceleration 2, reversed by the reaction flags,
; then the motion step in this and the following frames
        org     $021030
        move.l  #$000E0000, 80(a4)      ; 021030
        move.l  #$FFFE0000, 198(a4)     ; 021038
        tst.b   209(a4)                 ; 021040
        beq.s   $02105C                 ; 021044
        move.w  #$90, 194(a4)           ; 021046
        move.l  #$FFF20000, 80(a4)      ; 02104C
        move.l  #$00020000, 198(a4)     ; 021054
        move.l  #$00021062, (a4)        ; 02105C
        bsr.w   $022330                 ; 021062 motion step
