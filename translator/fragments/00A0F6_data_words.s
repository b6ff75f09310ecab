; Data words before the code at $00A116 (read as instructions by the
; routines entered in them).
        org     $00A0F6
        .word   $B0F0                   ; 00A0F6 cmpa.w 64(a0,d0.w), a0
        .word   $0040                   ; 00A0F8
        .word   $80C0                   ; 00A0FA divu.w d0, d0
        .word   $2060                   ; 00A0FC movea.l -(a0), a0
        .word   $A000                   ; 00A0FE line A
