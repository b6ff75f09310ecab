; decision step of the computer side: level byte 4 or more goes to $025E0C; below it the
; completed command bit 9 (bit 21 for action 12) is looked at: with level 3 the attribute
; record is marked, bit 8 (bit 20) set and the flags cleared, below 3 the option offset 20
; and the gate at $0260C0; otherwise the tail at $025ED2
        org     $02614C
        cmpi.w  #12, 112(a4)            ; 02614C
        beq.s   $026198                 ; 026152
        cmpi.b  #4, $6826(a5)           ; 026154
        bge.w   $025E0C                 ; 02615A
        move.l  #$00000100, d0          ; 02615E
        move.l  4(a6), d1               ; 026164
        move.l  d0, d2                  ; 026168
        add.l   d2, d2                  ; 02616A
        and.l   d2, d1                  ; 02616C
        beq.w   $025ED2                 ; 02616E
        cmpi.b  #3, $6826(a5)           ; 026172
        bhi.w   $025ED2                 ; 026178
        beq.s   $02618C                 ; 02617C
        move.b  #20, 361(a4)            ; 02617E
        clr.b   360(a4)                 ; 026184
        bra.w   $0260C0                 ; 026188
        movea.l 422(a4), a0             ; 02618C
        move.b  #16, 127(a0)            ; 026190
        bra.s   $0261DA                 ; 026196
        cmpi.b  #4, $6826(a5)           ; 026198
        bge.w   $025E0C                 ; 02619E
        move.l  #$00100000, d0          ; 0261A2
        move.l  4(a6), d1               ; 0261A8
        move.l  d0, d2                  ; 0261AC
        add.l   d2, d2                  ; 0261AE
        and.l   d2, d1                  ; 0261B0
        beq.w   $025ED2                 ; 0261B2
        cmpi.b  #3, $6826(a5)           ; 0261B6
        bhi.w   $025ED2                 ; 0261BC
        beq.s   $0261D0                 ; 0261C0
        move.b  #20, 361(a4)            ; 0261C2
        clr.b   360(a4)                 ; 0261C8
        bra.w   $0260C0                 ; 0261CC
        movea.l 422(a4), a0             ; 0261D0
        move.b  #32, 123(a0)            ; 0261D4
        or.l    d0, 4(a6)               ; 0261DA
        clr.b   372(a4)                 ; 0261DE
        bra.w   $025ED2                 ; 0261E2
