; counts byte +202 down; ends at a negative count or when the grandparent's byte +206 is set
        org     $022020
        .word   $0002,$203E            ; 022020 ori.b #$3E,d2 (immediate word: the low word of the handler address $02203E)
        subq.b  #1, 202(a4)            ; 022024
        bmi.s   $022038                ; 022028
        movea.l 132(a4), a0            ; 02202A
        movea.l 132(a0), a0            ; 02202E
        tst.b   206(a0)                ; 022032
        beq.s   $02203E                ; 022036
        jmp     $2C2C.l                ; 022038
        bsr.w   $02207A                ; 02203E
