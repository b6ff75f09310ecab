; command record step: with a command, the offset from $0080AE and the call
; of the command's routine from the table at $007FA8
        org     $007F7A
        tst.w   6(a4)                   ; 007F7A
        beq.w   $007F96                 ; 007F7E
        jsr     $0080AE(pc)             ; 007F82
        nop                             ; 007F86
        lea     $7FA8.w, a1             ; 007F88
        nop                             ; 007F8C
        movea.l 0(a1,d0.w), a1          ; 007F8E
        jsr     (a1)                    ; 007F92
        rts                             ; 007F94
