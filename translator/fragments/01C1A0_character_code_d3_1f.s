; character code of D3 & $1F from the table at $073DAE into the byte at A0 + 1
        org     $01C1A0
        andi.w  #$001F, d3             ; 01C1A0
        lea     $73DAE.l, a3           ; 01C1A4
        move.b  (a3,d3.w), d3          ; 01C1AA
        cmpi.b  #9, d3                 ; 01C1AE
        bne.s   $01C1BA                ; 01C1B2
        move.w  #$00FD, d3             ; 01C1B4
        bra.s   $01C1C4                ; 01C1B8
        cmpi.b  #$0A, d3               ; 01C1BA
        bne.s   $01C1C4                ; 01C1BE
        move.w  #$00FE, d3             ; 01C1C0
        move.b  d3, 1(a0)              ; 01C1C4
        rts                            ; 01C1C8
