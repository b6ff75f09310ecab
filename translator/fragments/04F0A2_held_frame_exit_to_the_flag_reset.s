; at the held frame: byte 164 := 1 and the shared state-flag reset
        org     $04F0A2
        tst.b   124(a4)                 ; 04F0A2
        bpl.w   $04E0C0                 ; 04F0A6
        move.b  #1, 164(a4)             ; 04F0AA
        jmp     $0001AE0C.l             ; 04F0B0
