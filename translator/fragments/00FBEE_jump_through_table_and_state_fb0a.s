; jump through the table at A0 by D0.w; after it, the state routine $00FB0A and the hold test
        org     $00FBEE
        movea.l 0(a0,d0.w), a0          ; 00FBEE its extension word and the JMP read as ORI.B #$D0,D0 from $00FBF0
        jmp     (a0)                    ; 00FBF2
        move.l  #$0000FB0A, 308(a4)     ; 00FBF4
        tst.b   124(a4)                 ; 00FBFC
