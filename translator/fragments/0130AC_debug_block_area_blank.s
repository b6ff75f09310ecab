; debug block: its screen area blanked unless bit 3 of the debug flags is set
        org     $0130AC
        bne.w   $0130CE                 ; 0130AC
        andi.b  #$7F, $66C6(a5)         ; 0130B0
        subq.w  #2, 2(a1)               ; 0130B6 row two up
        move.w  (a1), d0                ; 0130BA
        move.w  2(a1), d1               ; 0130BC
        move.w  #7, d2                  ; 0130C0
        move.w  #5, d3                  ; 0130C4
        jsr     $00632C.l               ; 0130C8 blank cells
        rts                             ; 0130CE
