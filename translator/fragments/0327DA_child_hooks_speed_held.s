; child hooks and speed, then the held-animation test; $0327DC decodes the hook store's operands
        org     $0327D8
        filler  2                      ; 0327D8 the code starts at 0327DA
        move.l  #$0003284A, 412(a1)    ; 0327DA
        move.l  #$0003284A, 416(a1)    ; 0327E2
        move.l  80(a4), 80(a1)         ; 0327EA
        tst.b   124(a4)                ; 0327F0
        bpl.w   $03261A                ; 0327F4
        jmp     $1ADE2.l               ; 0327F8
