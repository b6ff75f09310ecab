; fade object: placed at (168, 104), then the fade value lowered by 4 a frame
; from 32; at 0 the frame record moves to the next scene step
        org     $05E37E
        move.w  #$FFFF, 46(a4)          ; 05E37E
        move.w  #31, 112(a4)            ; 05E384
        move.w  #$0110, 114(a4)         ; 05E38A
        move.w  #$0600, 44(a4)          ; 05E390
        move.w  #168, 24(a4)            ; 05E396
        move.w  #104, 28(a4)            ; 05E39C
        move.b  $5CF(a5), 218(a4)       ; 05E3A2
        move.b  #2, 48(a4)              ; 05E3A8
        move.w  #32, 210(a4)            ; 05E3AE
        move.l  #$0005E3BA, (a4)        ; 05E3B4
        subq.w  #4, 210(a4)             ; 05E3BA
        move.w  210(a4), d0             ; 05E3BE
        move.w  d0, $592A(a5)           ; 05E3C2
        move.w  d0, $592C(a5)           ; 05E3C6
        move.w  d0, $592E(a5)           ; 05E3CA
        move.w  d0, $5928(a5)           ; 05E3CE fade level
        moveq   #1, d3                  ; 05E3D2
        moveq   #1, d0                  ; 05E3D4
        jsr     $413A.w                 ; 05E3D6 palette buffer
        tst.w   210(a4)                 ; 05E3DA
        bne.w   $05DDEE                 ; 05E3DE
        move.l  #$0005DDD0, $500(a5)    ; 05E3E2 next scene step
        move.l  #$0005E3F4, (a4)        ; 05E3EA
        bra.w   $05DDEE                 ; 05E3F0
