; set-up of a launched part, then the mode tests
        org     $024118
        ori.l   #$197C0004, 245(a6)    ; 024118
        move.l  #$000246AC, 412(a4)    ; 024120
        move.b  #$3B, 239(a4)          ; 024128
        move.w  #$FFFF, 46(a4)         ; 02412E
        move.l  #$0002413A, (a4)       ; 024134
        movea.l 132(a4), a3            ; 02413A
        move.w  202(a4), 114(a4)       ; 02413E
        tst.b   $2785(a5)              ; 024144
        bpl.s   $02414C                ; 024148
        rts                            ; 02414A
        btst    #0, $2785(a5)          ; 02414C
        beq.s   $024156                ; 024152
        rts                            ; 024154
        btst    #2, $283A(a5)          ; 024156
        beq.s   $024168                ; 02415C
        cmpi.b  #5, $27E8(a5)          ; 02415E
        bne.s   $024168                ; 024164
        rts                            ; 024166
        btst    #5, $283B(a5)          ; 024168
        bne.s   $024176                ; 02416E
        jsr     $2428A.l               ; 024170
        move.w  #$0147, 114(a4)        ; 024176
        move.w  #$E5E5, 46(a4)         ; 02417C
        move.l  #$00024426, (a4)       ; 024182
        move.l  #$00007F80, 92(a4)     ; 024188
        move.l  #$00044000, 88(a4)     ; 024190
        cmpi.w  #0, 112(a4)            ; 024198
        beq.s   $0241AC                ; 02419E
        cmpi.w  #1, 112(a4)            ; 0241A0
        beq.s   $0241AC                ; 0241A6
        bra.w   $02422E                ; 0241A8
        move.l  #$000243D8, (a4)       ; 0241AC
        move.w  #3, 114(a4)            ; 0241B2
        move.l  #$00007F80, 92(a4)     ; 0241B8
        move.l  #$00088000, 88(a4)     ; 0241C0
        bra.w   $02422E                ; 0241C8
