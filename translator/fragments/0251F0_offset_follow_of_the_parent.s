; offset follow: the offsets kept in words +194/+196, then every frame ($025218) the record is
; placed at its parent plus the offsets (x offset mirrored by the parent's facing), key from +198
        org     $0251F0
        movea.l 132(a4), a3             ; 0251F0
        move.w  24(a4), 194(a4)         ; 0251F4
        move.w  28(a4), 196(a4)         ; 0251FA
        move.b  #$FF, 120(a4)           ; 025200
        move.w  #$FFFF, 46(a4)          ; 025206
        move.b  427(a3), 48(a4)         ; 02520C
        move.l  #$00025218, (a4)        ; 025212
        movea.l 132(a4), a3             ; 025218
        move.w  198(a4), d0             ; 02521C
        add.w   44(a3), d0              ; 025220
        move.w  d0, 44(a4)              ; 025224
        move.b  49(a3), 49(a4)          ; 025228
        move.w  194(a4), d0             ; 02522E
        btst    #0, 49(a3)              ; 025232
        beq.s   $02523C                 ; 025238
        neg.w   d0                      ; 02523A
        add.w   24(a3), d0              ; 02523C
        move.w  d0, 24(a4)              ; 025240
        move.w  196(a4), d0             ; 025244
        add.w   28(a3), d0              ; 025248
        move.w  d0, 28(a4)              ; 02524C
        move.w  32(a3), 32(a4)          ; 025250
        tst.b   124(a4)                 ; 025256
        bpl.s   $025260                 ; 02525A
        jmp     $2C2C.w                 ; 02525C
        jsr     $4D50.w                 ; 025260
