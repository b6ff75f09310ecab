; the two-bit state code: bit 2 of +224 picks code 3, the code is stored at +302 and the
; routine returns (the BEQ.W is taken to the store when the bit is clear)
        org     $014928
        btst    #2, 224(a4)            ; 014928
        beq.w   $014934                ; 01492E
        moveq   #3, d0                 ; 014932
        move.b  d0, 302(a4)            ; 014934
        rts                            ; 014938
