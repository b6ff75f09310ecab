; fade-in step of the scene objects and its end
        org     $05BBBC
        .word   $002E, $007C, $0800, $002C, $00BC, $0005, $BBD6; 05BBBC
        move.b  $591(a5), 48(a4)        ; 05BBCA
        move.w  #$FFC0, 210(a4)         ; 05BBD0
        addq.w  #2, 210(a4)             ; 05BBD6
        move.w  210(a4), $5928(a5)      ; 05BBDA
        lea     $05BC0C(pc), a0         ; 05BBE0
        jsr     $4478.w                 ; 05BBE4
        tst.w   210(a4)                 ; 05BBE8
        bne.w   $05BB8E                 ; 05BBEC
        subq.w  #1, $5D2(a5)            ; 05BBF0
        move.l  #$0005BBFA, (a4)        ; 05BBF4
        tst.w   $5D2(a5)                ; 05BBFA
        bpl.w   $05BB8E                 ; 05BBFE
        move.l  #$00002C2C, (a4)        ; 05BC02
        bra.w   $05BB8E                 ; 05BC08
