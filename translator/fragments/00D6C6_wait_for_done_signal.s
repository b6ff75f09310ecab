; waits for the done signal (bit 7 of A5+$5D2), then marks itself done
        org     $00D6C6
        tst.b   $5D2(a5)                ; 00D6C6
        bpl.s   $00D6D2                 ; 00D6CA
        move.b  #1, 144(a4)             ; 00D6CC
        jmp     $6E4C.w                 ; 00D6D2
