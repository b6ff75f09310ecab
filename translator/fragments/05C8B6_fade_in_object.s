; fade-in object: placed at (160, 160) with action 31, variant $E0, key $0400,
; palette component A5+$591; then the fade from -64 upwards by 2 a frame
; with the list $05BC0C (state $05C8EC)
        org     $05C8B6
        move.w  #160, 24(a4)            ; 05C8B6
        move.w  #160, 28(a4)            ; 05C8BC
        move.w  #31, 112(a4)            ; 05C8C2
        move.w  #$00E0, 114(a4)         ; 05C8C8
        move.w  #$0400, 44(a4)          ; 05C8CE
        move.w  #$FFFF, 46(a4)          ; 05C8D4
        move.b  $591(a5), 48(a4)        ; 05C8DA
        move.l  #$0005C8EC, (a4)        ; 05C8E0
        move.w  #$FFC0, 210(a4)         ; 05C8E6
        addq.w  #2, 210(a4)             ; 05C8EC
        move.w  210(a4), $5928(a5)      ; 05C8F0 fade level
        lea     $05BC0C(pc), a0         ; 05C8F6
        jsr     $4478.w                 ; 05C8FA faded palettes
