; on the frame mark (cleared) a child object at $03202A is spawned 80 pixels
; ahead; the hold wait then ends the move
        org     $031FC4
        move.l  #$00031FCA, (a4)        ; 031FC4
        tst.b   125(a4)                 ; 031FCA frame mark
        bpl.w   $03201C                 ; 031FCE
        andi.b  #$7F, 125(a4)           ; 031FD2
        lea     $03202A(pc), a0         ; 031FD8 child handler
        nop                             ; 031FDC
        move.w  44(a4), d1              ; 031FDE
        addq.w  #8, d1                  ; 031FE2 display key + 8
        move.w  112(a4), d2             ; 031FE4 action
        move.w  212(a4), d3             ; 031FE8 variant
        move.w  #$FFB0, d5              ; 031FEC x offset -80
        move.w  #0, d6                  ; 031FF0 height offset
        jsr     $1A7CA.l                ; 031FF4 spawn
        move.l  #$0003207E, 412(a1)     ; 031FFA child's hooks
        move.l  #$000320A2, 416(a1)     ; 032002
        move.w  $D6(a4), 216(a1)        ; 03200A
        move.l  80(a4), 80(a1)          ; 032010 child's x speed
        move.l  #$0003201C, (a4)        ; 032016
        tst.b   124(a4)                 ; 03201C hold bit
        bpl.w   $0310D6                 ; 032020 frame tail
        jmp     $1ADE2.l                ; 032024 return to idle
