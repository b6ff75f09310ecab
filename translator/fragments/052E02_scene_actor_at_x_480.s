; scene actor start: never shown when byte A5+$27ED is 0; otherwise full size,
; action 30/51 at x 480 on the layer's y + 114, then the state $052E3C: x
; lowered by $2666 each frame and the animation tail
        org     $052E02
        tst.b   $27ED(a5)               ; 052E02
        bne.s   $052E0C                 ; 052E06
        jmp     $2C2C.w                 ; 052E08 task free
        move.w  #$FFFF, 46(a4)          ; 052E0C scale
        move.w  #30, 112(a4)            ; 052E12
        move.w  #51, 114(a4)            ; 052E18
        move.b  #$88, 59(a4)            ; 052E1E
        move.w  #480, 24(a4)            ; 052E24
        move.w  $3096(a5), d0           ; 052E2A
        addi.w  #114, d0                ; 052E2E
        move.w  d0, 28(a4)              ; 052E32
        move.l  #$00052E3C, (a4)        ; 052E36
        subi.l  #$00002666, 24(a4)      ; 052E3C
        bra.w   $052AB0                 ; 052E44 animation tail
