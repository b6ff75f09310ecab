; the debug menu's field steps: the table of the two step routines, then the
; high-nibble step down (the low-nibble step follows at $007FB8)
        org     $007FA8
        .word   $0000,$7FB8             ; 007FA8 long $00007FB8; run from here: ori.b #$B8, d0
        .word   $0000,$7FB0             ; 007FAC long $00007FB0; run from here: ori.b #$B0, d0
        subi.b  #16, 1(a0)              ; 007FB0
        rts                             ; 007FB6
