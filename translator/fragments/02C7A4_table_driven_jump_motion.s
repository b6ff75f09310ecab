; table-driven jump: motion longs and action words from two ROM lists
        org     $02C7A4
        move.l  #$0002C8B4, 194(a4)    ; 02C7A4
        move.l  #$0002C8BE, 198(a4)    ; 02C7AC
        movea.l 198(a4), a0            ; 02C7B4
        move.l  (a0), 80(a4)           ; 02C7B8
        move.l  4(a0), 92(a4)          ; 02C7BC
        move.l  8(a0), 88(a4)          ; 02C7C2
        btst    #0, 300(a4)            ; 02C7C8
        bne.w   $02C7D6                ; 02C7CE
        neg.l   80(a4)                 ; 02C7D2
        movea.l 194(a4), a0            ; 02C7D6
        move.w  (a0), 114(a4)          ; 02C7DA
        jsr     $4D50.l                ; 02C7DE
        move.l  #$0002C7EA, (a4)       ; 02C7E4
        move.l  80(a4), d0             ; 02C7EA
        add.l   d0, 24(a4)             ; 02C7EE
        jsr     $2F34.l                ; 02C7F2
        bne.w   $02BB38                ; 02C7F8
        jsr     $12D00.l               ; 02C7FC
        jsr     $146A0.l               ; 02C802
        jsr     $14856.l               ; 02C808
        jsr     $17316.l               ; 02C80E
        movea.l 194(a4), a0            ; 02C814
        move.w  2(a0), 114(a4)         ; 02C818
        jsr     $4D50.l                ; 02C81E
        move.l  #$0002C82A, (a4)       ; 02C824
        tst.b   124(a4)                ; 02C82A
        bpl.w   $02BB38                ; 02C82E
        movea.l 194(a4), a0            ; 02C832
        move.w  4(a0), 114(a4)         ; 02C836
        jsr     $4D50.l                ; 02C83C
        movea.l 198(a4), a0            ; 02C842
        move.l  12(a0), 88(a4)         ; 02C846
        move.l  #$0000D000, 92(a4)     ; 02C84C
        move.l  #$0002C85A, (a4)       ; 02C854
        move.l  80(a4), d0             ; 02C85A
        add.l   d0, 24(a4)             ; 02C85E
        jsr     $2F34.l                ; 02C862
        bne.w   $02BB38                ; 02C868
        jsr     $17316.l               ; 02C86C
        movea.l 194(a4), a0            ; 02C872
        move.w  6(a0), 114(a4)         ; 02C876
        jsr     $4D50.l                ; 02C87C
        move.l  #$0002C888, (a4)       ; 02C882
        tst.b   124(a4)                ; 02C888
        bpl.w   $02BB38                ; 02C88C
        jsr     $147D6.l               ; 02C890
        beq.s   $02C89E                ; 02C896
        jmp     $145F6.l               ; 02C898
        movea.l 194(a4), a0            ; 02C89E
        move.w  8(a0), 114(a4)         ; 02C8A2
        jsr     $4D50.l                ; 02C8A8
        jmp     $145E4.l               ; 02C8AE
