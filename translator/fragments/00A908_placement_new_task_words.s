; placement of the new task: the words from $00A908 are the operand words of the move at $00A906
        org     $00A908
        .word   $4000                  ; 00A908 negx.b d0
        .word   $0018                  ; 00A90A ori.b #$01,(a0)+ (its immediate word is the next instruction)
        move.w  d1, d3                 ; 00A90C
        add.w   d3, d3                 ; 00A90E
        move.w  (a6,d3.w), d3          ; 00A910
        lea     (a6,d3.w), a0          ; 00A914
        move.w  d2, d4                 ; 00A918
        add.w   d4, d4                 ; 00A91A
        move.w  (a0,d4.w), 28(a1)      ; 00A91C
        addq.w  #1, d2                 ; 00A922
        move.l  a2, d0                 ; 00A924
        movea.l (a7)+, a2              ; 00A926
        tst.b   1(a2)                  ; 00A928
        bpl.s   $00A932                ; 00A92C
        addq.l  #3, a2                 ; 00A92E
        bra.s   $00A934                ; 00A930
        movea.l d0, a2                 ; 00A932
        dbra    d6, $00A8C6            ; 00A934
        addq.w  #1, d1                 ; 00A938
        adda.w  d5, a2                 ; 00A93A
        dbra    d7, $00A942            ; 00A93C
        rts                            ; 00A940
        bra.w   $00A8A8                ; 00A942
