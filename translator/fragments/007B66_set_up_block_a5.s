; set-up of the block at A5+$616A when needed, key-repeat counts, button polling
        org     $007B64
        filler  2                      ; 007B64 the code starts at 007B66
        ori.b   #3, d0                 ; 007B66
        .word   $0002,$082D            ; 007B6A ori.b #$2D,d2 (immediate word: the opcode of the bit test at $007B6C)
        .word   $0005,$8001            ; 007B6E ori.b #$01,d5 (immediate word: the bit test's displacement)
        bne.s   $007B80                ; 007B72
        filler  12                     ; 007B74
        tst.b   $616A(a5)              ; 007B80
        bmi.w   $007B8C                ; 007B84
        bsr.w   $007BE8                ; 007B88 the entries at $007B88 and $007B8A (its displacement word and the NOP read as ORI.W #$4E71,(A6)+) need the 4-byte call here
        nop                            ; 007B8C
        move.b  #$10, $620E(a5)        ; 007B8E
        move.b  #1, $620F(a5)          ; 007B94
        bsr.w   $007BC6                ; 007B9A
