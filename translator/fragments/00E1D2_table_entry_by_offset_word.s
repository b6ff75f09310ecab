; A0 := the table at A0 plus the signed offset word at A0 + D0.w, kept in the
; long +132. The words from $00E1D2 to $00E1D9 end the instructions before
; (the table address loaded into A0 among them); entered at $00E1D2 they read
; as ORI.W #$41F9,$0026.w and ADD.L D4,-(A4)
        org     $00E1D2
        .word   $0078                   ; 00E1D2
        .word   $41F9                   ; 00E1D4
        .word   $0026                   ; 00E1D6
        .word   $D9A4                   ; 00E1D8
        move.w  0(a0,d0.w), d0          ; 00E1DA
        adda.w  d0, a0                  ; 00E1DE
        move.l  a0, 132(a4)             ; 00E1E0
        rts                             ; 00E1E4
