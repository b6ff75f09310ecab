; counter word +212 := 30; the string $06E5CC, or $06E628 when the byte
; A5+$27EE is 3, to the fix layer
        org     $00E3BE
        move.w  #30, 212(a4)            ; 00E3BE
        lea     $0006E5CC.l, a0         ; 00E3C4
        cmpi.b  #3, $27EE(a5)           ; 00E3CA
        bne.s   $00E3D8                 ; 00E3D0
        lea     $0006E628.l, a0         ; 00E3D2
        bsr.w   $006570                 ; 00E3D8
