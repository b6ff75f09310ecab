; finishing sequence: requests $0014 and $05D9, the animation restarted with
; the variant from +216, the task freed once it holds; entered at $04E3D4
; when +303 is zero, else the kept handler is resumed
        org     $04E3A0
        move.w  #$0014, d0              ; 04E3A0
        jsr     $6AA8.w                 ; 04E3A4
        move.w  #$05D9, d0              ; 04E3A8
        jsr     $6AA8.w                 ; 04E3AC
        move.w  216(a4), 114(a4)        ; 04E3B0
        move.w  #$FFFF, 120(a4)         ; 04E3B6
        jsr     $4D50.l                 ; 04E3BC
        move.l  #$0004E3C8, (a4)        ; 04E3C2
        tst.b   124(a4)                 ; 04E3C8
        bpl.w   $04E14C                 ; 04E3CC
        jmp     $2C2C.w                 ; 04E3D0
        tst.b   303(a4)                 ; 04E3D4
        beq.s   $04E3A0                 ; 04E3D8
        bra.w   $04E17C                 ; 04E3DA
