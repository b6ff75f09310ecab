; crossing actor: random wait, entry from the left edge and a crossing in
; stages to the right, a second random wait and a second crossing, then the
; re-launch; each frame without a new state ends in the animation tail
        org     $0538AC
        move.w  #$FFFF, 46(a4)          ; 0538AC re-launch
        move.w  #30, 112(a4)            ; 0538B2
        move.w  #161, 114(a4)           ; 0538B8
        move.w  #$0400, 44(a4)          ; 0538BE
        jsr     $2B2C.w                 ; 0538C4 random byte
        andi.w  #$003F, d0              ; 0538C8
        addi.w  #10, d0                 ; 0538CC
        move.w  d0, 210(a4)             ; 0538D0
        move.l  #$000538DA, (a4)        ; 0538D4
        subq.w  #1, 210(a4)             ; 0538DA first wait
        bmi.s   $0538E2                 ; 0538DE
        rts                             ; 0538E0
