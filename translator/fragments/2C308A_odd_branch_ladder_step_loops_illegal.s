; data read as code: a ladder of branches on the flags to odd addresses, long reads below A0
; and compares with the long at (A3) and the word at $6D7E(A7) with more odd branches, then
; steps of D3.b down by 2 that repeat while the result is not negative, one after another,
; and a branch onto an illegal opcode (the same bytes from $2C30AE stand $41EC higher)
        org     $2C308A
        .word   $6500,$0063            ; 2C308A bcs.w $2C30EF
        .word   $6900,$0071            ; 2C308E bvs.w $2C3101
        .word   $6700,$0093            ; 2C3092 beq.w $2C3127
        .word   $6B00,$00CB            ; 2C3096 bmi.w $2C3163
        .word   $6D00,$00CD            ; 2C309A blt.w $2C3169
        .word   $6200,$00CB            ; 2C309E bhi.w $2C316B
        .word   $6600,$00CF            ; 2C30A2 bne.w $2C3173
        .word   $6A00,$00D3            ; 2C30A6 bpl.w $2C317B
        .word   $6C00,$00E3            ; 2C30AA bge.w $2C318F
        .word   $6E00,$0109            ; 2C30AE bgt.w $2C31B9
        move.l  -(a0), d0              ; 2C30B2
        move.b  d1, d4                 ; 2C30B4
        subq.b  #2, d3                 ; 2C30B6
        asr.l   d0, d0                 ; 2C30B8
        move.l  -(a0), d0              ; 2C30BA
        bmi.s   $2C30EF                ; 2C30BC
        cmp.l   (a3), d0               ; 2C30BE
        blt.s   $2C3101                ; 2C30C0
        bcs.s   $2C3127                ; 2C30C2
        bhi.w   $2C3163                ; 2C30C4
        beq.w   $2C3169                ; 2C30C8
        subq.b  #2, d3                 ; 2C30CC
        bpl.s  $2C30CC                 ; 2C30CE
        cmp.w   $6D7E(a7), d0          ; 2C30D0
        bvs.w   $2C316B                ; 2C30D4
        bge.w   $2C3173                ; 2C30D8
        bls.w   $2C317B                ; 2C30DC
        bmi.w   $2C318F                ; 2C30E0
        bra.s   $2C310A                ; 2C30E4
        filler  36                     ; 2C30E6
        subq.b  #2, d3                 ; 2C310A
        bpl.s  $2C310A                 ; 2C310C
        bra.s  $2C3114                 ; 2C310E
        filler  4                      ; 2C3110
        subq.b  #2, d3                 ; 2C3114
        bpl.s  $2C3114                 ; 2C3116
        bra.s  $2C3140                 ; 2C3118
        filler  38                     ; 2C311A
        subq.b  #2, d3                 ; 2C3140
        bpl.s  $2C3140                 ; 2C3142
        bra.s  $2C314C                 ; 2C3144
        filler  6                      ; 2C3146
        subq.b  #2, d3                 ; 2C314C
        bpl.s  $2C314C                 ; 2C314E
        bra.s  $2C3154                 ; 2C3150
        filler  2                      ; 2C3152
        subq.b  #2, d3                 ; 2C3154
        bpl.s  $2C3154                 ; 2C3156
        bra.s  $2C315E                 ; 2C3158
        filler  4                      ; 2C315A
        subq.b  #2, d3                 ; 2C315E
        bpl.s  $2C315E                 ; 2C3160
        bra.s  $2C31CC                 ; 2C3162
        filler  104                    ; 2C3164
        .word   $4AFC                  ; 2C31CC illegal
