; strike: move until the hold; pending actions 1 and 2, requests $03F4 and
; $05E8, the flags cleared on both fighters, the hand-over handlers in
; +412/+416 and the variant +$D6; then the wait on bit 7 of +225
        org     $048C5C
        move.l  80(a4), d0              ; 048C5C
        add.l   d0, 24(a4)              ; 048C60
        tst.b   124(a4)                 ; 048C64
        bpl.w   $0488B4                 ; 048C68
        move.b  #1, 442(a4)             ; 048C6C
        jsr     $00014A3C.l             ; 048C72
        move.b  #2, 442(a4)             ; 048C78
        move.w  #$03F4, d0              ; 048C7E
        jsr     $6AA8.w                 ; 048C82
        move.w  #$05E8, d0              ; 048C86
        jsr     $6AA8.w                 ; 048C8A
        andi.b  #$BF, 225(a4)           ; 048C8E
        movea.l 182(a4), a0             ; 048C94
        andi.b  #$BF, 225(a0)           ; 048C98
        andi.b  #$7F, 225(a4)           ; 048C9E
        andi.b  #$FB, 226(a4)           ; 048CA4
        move.l  #$00048D0E, 412(a4)     ; 048CAA
        move.l  #$00048102, 416(a4)     ; 048CB2
        move.w  $D6(a4), 114(a4)        ; 048CBA
        move.w  #$FFFF, 120(a4)         ; 048CC0
        jsr     $4D50.l                 ; 048CC6
        move.l  #$00048CD2, (a4)        ; 048CCC
        tst.b   225(a4)                 ; 048CD2
        bmi.w   $048CE8                 ; 048CD6
        jsr     $0001A88C.l             ; 048CDA
