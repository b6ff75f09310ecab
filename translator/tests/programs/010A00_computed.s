; Jumps and calls through computed and PC-relative addresses.
        org     $010A00
        jmp     $010A00(pc,d1.w)
        jsr     $010A00(pc)
        jmp     (a2)
