; state routine $00F510; at the held last frame bits 0 and 2 of byte +224 cleared
; and the variant-23 restart, else animate
        org     $00F7CE
        move.l  #$0000F510, 308(a4)     ; 00F7CE
        tst.b   124(a4)                 ; 00F7D6
        bpl.w   $00EB0A                 ; 00F7DA
        andi.b  #$FA, 224(a4)           ; 00F7DE
        bra.w   $00F510                 ; 00F7E4
