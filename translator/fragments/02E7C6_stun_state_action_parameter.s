; stun state, action parameter 168
        org     $02E7C4
        filler  2                      ; 02E7C4 the code starts at 02E7C6
        move.b  #40, 239(a4)           ; 02E7C6
        move.w  #168, 210(a4)          ; 02E7CC
        andi.b  #$7F, 209(a4)          ; 02E7D2
        move.b  #$FF, 164(a4)          ; 02E7D8
        move.w  210(a4), 114(a4)       ; 02E7DE
        move.w  #$FFFF, 120(a4)        ; 02E7E4
        jsr     $4D50.l                ; 02E7EA
        move.l  #$0002E7F6, (a4)       ; 02E7F0
        tst.b   209(a4)                ; 02E7F6
        bpl.s   $02E802                ; 02E7FA
        jmp     $1AE96.l               ; 02E7FC
        tst.b   124(a4)                ; 02E802
        bpl.w   $02D980                ; 02E806
        move.b  #1, 164(a4)            ; 02E80A
        jmp     $1AE0C.l               ; 02E810
