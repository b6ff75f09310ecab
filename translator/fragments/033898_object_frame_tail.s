; object frame tail at $033892 from its hit reaction: with bit 7 of side_flags_c
; the side test, whose Z result runs the task handler again; then the two
; collision lists
        org     $033898
        jsr     $011A54.l               ; 033898 hit reaction
        tst.b   $283C(a5)               ; 03389E
        bpl.w   $0338B4                 ; 0338A2
        jsr     $013EB8.l               ; 0338A6
        bne.w   $0338B4                 ; 0338AC
        movea.l (a4), a0                ; 0338B0
        jmp     (a0)                    ; 0338B2
        jsr     $00313A.l               ; 0338B4 first collision list
        jsr     $003152.l               ; 0338BA second collision list
