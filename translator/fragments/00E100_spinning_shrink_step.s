; spinning shrink: bytes +104 and +105 step the two shrink indices; while +105 does not wrap,
; the scale bytes +46/+47 come from the table at $07719C, the speed grows by $350 and the
; position is turned through $002DB6 (continued at $00E160); when it wraps the next frames
; run $00E114 at full size with byte +46 counting down
        org     $00E100
        .word   $0068                   ; 00E100 ori.w #$522C, 105(a0) (offset word of the instruction before)
        addq.b  #1, 105(a4)             ; 00E102
        bcc.s   $00E120                 ; 00E106
        move.l  #$0000E114, (a4)        ; 00E108 its low word reads as ROXL.B #8,D4 from $00E10C
        move.w  #$FFFF, 46(a4)          ; 00E10E
        subi.b  #$10, 46(a4)            ; 00E114
        bcc.s   $00E148                 ; 00E11A
        jmp     $2C2C.w                 ; 00E11C
        lea     $0007719C.l, a0         ; 00E120
        moveq   #0, d0                  ; 00E126
        move.b  104(a4), d0             ; 00E128
        move.w  #$00FF, d1              ; 00E12C
        sub.b   0(a0,d0.w), d1          ; 00E130
        move.b  d1, 46(a4)              ; 00E134
        move.b  105(a4), d0             ; 00E138
        move.w  #$00FF, d1              ; 00E13C
        sub.b   0(a0,d0.w), d1          ; 00E140
        move.b  d1, 47(a4)              ; 00E144
        addi.l  #$00000350, 80(a4)      ; 00E148
        move.l  80(a4), d0              ; 00E150
        addq.b  #2, 211(a4)             ; 00E154
        move.w  210(a4), d1             ; 00E158
        jsr     $2DB6.w                 ; 00E15C
