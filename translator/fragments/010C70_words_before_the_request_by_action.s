; three words before the request by action; read from $010C70 they are
; ORI.W #$007A,$7B302C.l and, with the action load's displacement, ORI.W #$41FA,$12(A0,D0.W);
; the request routine returns to the RTS at $010C8C
        org     $010C70
        .word   $0079                   ; 010C70 read from here: ORI.W #$007A,$7B302C.l
        .word   $007A                   ; 010C72
        .word   $007B                   ; 010C74
