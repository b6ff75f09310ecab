; Three-cell label: entry D3 (24 from $023010) of the list picked by D5 in
; the table at A1; the first byte is the cells' high byte (next palette when
; bit 4 of +339 is set), then three tiles from the cell D1 on, a column
; apart; then the side label writer with A0 and A4 saved.
        org     $023010
        moveq   #24, d3                 ; 023010
        move.w  d5, d2                  ; 023012
        add.w   d2, d2                  ; 023014
        add.w   d2, d2                  ; 023016
        movea.l 0(a1,d2.w), a1          ; 023018
        mulu    #4, d3                  ; 02301C
        adda.w  d3, a1                  ; 023020
        move.w  d1, d0                  ; 023022
        swap    d0                      ; 023024
        move.b  (a1)+, d0               ; 023026
        lsl.w   #8, d0                  ; 023028
        btst    #4, 339(a4)             ; 02302A
        beq.s   $023036                 ; 023030
        addi.w  #$1000, d0              ; 023032
        moveq   #2, d6                  ; 023036
        move.b  (a1)+, d0               ; 023038
        move.l  d0, $3C0000.l           ; 02303A
        addi.l  #$00200000, d0          ; 023040
        dbf     d6, $023038             ; 023046
        bra.w   $023126                 ; 02304A
