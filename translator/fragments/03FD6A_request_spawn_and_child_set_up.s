; on the frame mark (cleared) request $04D8 and a projectile child at $03FDD8
; 32 pixels ahead, which gets its hooks, variant and x speed; the hold wait
; then ends the move
        org     $03FD6A
        move.l  #$0003FD70, (a4)        ; 03FD6A
        tst.b   125(a4)                 ; 03FD70 frame mark
        bpl.w   $03FDCA                 ; 03FD74
        andi.b  #$7F, 125(a4)           ; 03FD78
        move.w  #$04D8, d0              ; 03FD7E
        jsr     $6AA8.w                 ; 03FD82 request
        lea     $03FDD8.l, a0           ; 03FD86 child handler
        move.w  44(a4), d1              ; 03FD8C
        addq.w  #8, d1                  ; 03FD90 display key + 8
        move.w  112(a4), d2             ; 03FD92 action
        move.w  212(a4), d3             ; 03FD96 variant
        move.w  #$FFE0, d5              ; 03FD9A x offset -32
        move.w  #$38, d6                ; 03FD9E height offset 56
        jsr     $1A7CA.l                ; 03FDA2 spawn
        move.l  #$0003FE24, 412(a1)     ; 03FDA8 child's hooks
        move.l  #$0003FE68, 416(a1)     ; 03FDB0
        move.w  $D6(a4), 216(a1)        ; 03FDB8
        move.l  80(a4), 80(a1)          ; 03FDBE child's x speed
        move.l  #$0003FDCA, (a4)        ; 03FDC4
        tst.b   124(a4)                 ; 03FDCA hold bit
        bpl.w   $03FBE8                 ; 03FDCE frame tail
        jmp     $1ADE2.l                ; 03FDD2 return to idle
