; throw wait: the other's frame test, the reaction bit, then the per-action hold record
        org     $047826
        jsr     $0001A99C.l             ; 047826
        beq.s   $047834                 ; 04782C
        jmp     $0001AE2C.l             ; 04782E
        tst.b   209(a4)                 ; 047834
        bpl.w   $045F3E                 ; 047838
        jsr     $0001A966.l             ; 04783C
        lea     $0023CFA2.l, a0         ; 047842
        move.w  #24, d0                 ; 047848
        jsr     $0001A980.l             ; 04784C
