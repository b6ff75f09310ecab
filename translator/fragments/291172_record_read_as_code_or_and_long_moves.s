; palette records read as code: ORs into the byte at A1 + $29 and long
; memory-to-memory moves through A0, A2 and A6, then a branch onto an
; illegal word
        org     $291172
        or.b    d0, $29(a1)             ; 291172
        move.l  (a0)+, (a2)+            ; 291176
        or.b    d1, $29(a1)             ; 291178
        move.l  (a6)+, (a0)+            ; 29117C
        or.b    d2, $29(a1)             ; 29117E
        move.l  (a2)+, (a6)+            ; 291182
        bra.w   $2945BC                 ; 291184
        filler  13364                   ; 291188
        .word   $4AFC                   ; 2945BC illegal
