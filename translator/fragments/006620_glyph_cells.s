; glyph cells through the VRAM ports: the cell at D0, then the cells one row
; below, one column right and one row up, and below that, the tile word
; advancing by $100 from cell to cell
        org     $006620
        move.l  d0, $3C0000.l           ; 006620
        addi.l  #$00010000, d0          ; 006626
        addi.w  #$0100, d0              ; 00662C
        move.l  d0, $3C0000.l           ; 006630
        addi.l  #$001F0000, d0          ; 006636
        addi.w  #$0100, d0              ; 00663C
        move.l  d0, $3C0000.l           ; 006640
        addi.l  #$00010000, d0          ; 006646
        addi.w  #$0100, d0              ; 00664C
        move.l  d0, $3C0000.l           ; 006650
        rts                             ; 006656
