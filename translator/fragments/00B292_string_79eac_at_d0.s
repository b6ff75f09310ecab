; The 24-character string $079EAC on the fix layer from the cell in D0.w,
; one column apart, palette $0F.
        org     $00B292
        swap    d0                      ; 00B292
        move.w  #$0F00, d0              ; 00B294
        move.l  #$00200000, d1          ; 00B298
        lea     $00079EAC.l, a0         ; 00B29E
        moveq   #23, d2                 ; 00B2A4
        move.b  (a0)+, d0               ; 00B2A6
        move.l  d0, $3C0000.l           ; 00B2A8
        add.l   d1, d0                  ; 00B2AE
        dbra    d2, $00B2A6             ; 00B2B0
        rts                             ; 00B2B4
