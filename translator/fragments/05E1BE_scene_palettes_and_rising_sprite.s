; scene palettes and a rising sprite: backdrop white, fade words cleared,
; three palette groups from the frame record's bytes A5+$5CE-A5+$5D0; then
; the sprite rises 2 lines a frame for 56 frames and hands the scene on
        org     $05E1BE
        move.w  #$7FFF, $5930(a5)       ; 05E1BE backdrop
        moveq   #0, d0                  ; 05E1C4
        move.w  d0, $592A(a5)           ; 05E1C6
        move.w  d0, $592C(a5)           ; 05E1CA
        move.w  d0, $592E(a5)           ; 05E1CE
        move.w  d0, $5928(a5)           ; 05E1D2 fade level
        moveq   #1, d3                  ; 05E1D6
        moveq   #0, d0                  ; 05E1D8
        move.b  $5CE(a5), 218(a4)       ; 05E1DA
        clr.b   48(a4)                  ; 05E1E0
        jsr     $413A.w                 ; 05E1E4 palette buffer
        moveq   #1, d3                  ; 05E1E8
        moveq   #1, d0                  ; 05E1EA
        move.b  $5CF(a5), 218(a4)       ; 05E1EC
        move.b  #2, 48(a4)              ; 05E1F2
        jsr     $413A.w                 ; 05E1F8 palette buffer
        moveq   #1, d3                  ; 05E1FC
        moveq   #2, d0                  ; 05E1FE
        move.b  $5D0(a5), 218(a4)       ; 05E200
        move.b  #4, 48(a4)              ; 05E206
        jsr     $413A.w                 ; 05E20C palette buffer
        move.w  #$FFFF, 46(a4)          ; 05E210
        move.w  #31, 112(a4)            ; 05E216
        move.w  #$010F, 114(a4)         ; 05E21C
        move.w  #$0600, 44(a4)          ; 05E222
        move.w  #160, 24(a4)            ; 05E228
        move.w  #$0180, 28(a4)          ; 05E22E
        move.b  $5CE(a5), 48(a4)        ; 05E234
        move.l  #$0005E246, (a4)        ; 05E23A
        move.w  #55, 210(a4)            ; 05E240
        subq.w  #2, 28(a4)              ; 05E246
        subq.w  #1, 210(a4)             ; 05E24A
        bpl.w   $05DDEE                 ; 05E24E
        move.l  #$0005DDD0, $500(a5)    ; 05E252 next scene step
        move.l  #$0005E264, (a4)        ; 05E25A
        bra.w   $05DDEE                 ; 05E260
