; system jump table slots that lead straight to the return at $C004DA (each a
; PC-relative jump and a NOP); read from $C004AC the displacement and NOP words
; decode as byte ORs of $71
        org     $C004AA
        jmp     $C004DA(pc)             ; C004AA
        nop                             ; C004AE
        jmp     $C004DA(pc)             ; C004B0
        nop                             ; C004B4
        jmp     $C004DA(pc)             ; C004B6
        nop                             ; C004BA
        jmp     $C004DA(pc)             ; C004BC
