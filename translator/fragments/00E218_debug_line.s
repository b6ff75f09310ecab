; Debug line: while the word $100000 is non-zero the 24 characters at
; $079EAC go to row 3 of the fix layer from column 8.
        org     $00E218
        tst.w   -$8000(a5)              ; 00E218
        bne.s   $00E220                 ; 00E21C
        rts                             ; 00E21E
        move.w  #$7103, d0              ; 00E220 first cell
        swap    d0                      ; 00E224
        move.w  #$0F00, d0              ; 00E226 tile bank
        move.l  #$00200000, d1          ; 00E22A one column
        lea     $079EAC.l, a0           ; 00E230
        moveq   #23, d2                 ; 00E236
        move.b  (a0)+, d0               ; 00E238
        move.l  d0, $3C0000.l           ; 00E23A
        add.l   d1, d0                  ; 00E240
        dbra    d2, $00E238             ; 00E242
        rts                             ; 00E246
