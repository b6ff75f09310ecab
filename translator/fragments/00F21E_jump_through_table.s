; jump through the table at A0 by the byte offset in D0.w
        org     $00F21E
        movea.l 0(a0,d0.w), a0          ; 00F21E
        jmp     (a0)                    ; 00F222
