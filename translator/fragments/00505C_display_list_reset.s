; display list reset: the draw-order table cleared, the sprite copy pointer,
; the walk position and the entry count reset
        org     $00505C
        filler  2                       ; 00505C
        lea     $2866(a5), a0           ; 00505E
        moveq   #0, d0                  ; 005062
        moveq   #47, d1                 ; 005064
        move.l  d0, (a0)+               ; 005066
        move.l  d0, (a0)+               ; 005068
        move.l  d0, (a0)+               ; 00506A
        move.l  d0, (a0)+               ; 00506C
        move.l  d0, (a0)+               ; 00506E
        move.l  d0, (a0)+               ; 005070
        move.l  d0, (a0)+               ; 005072
        move.l  d0, (a0)+               ; 005074
        dbra    d1, $005066             ; 005076
        move.l  #$00108700, $603A(a5)   ; 00507A sprite copy pointer
        move.l  #$0000FFFE, $6036(a5)   ; 005082 walk position
        clr.w   $2E68(a5)               ; 00508A entry count
        rts                             ; 00508E
