; One hexadecimal digit cell: digit D3 & $F through the digit table.
        org     $0062B4
        andi.w  #$000F, d3              ; 0062B4
        move.b  $0062C6(pc,d3.w), d0    ; 0062B8 digit tile
        add.l   d2, d0                  ; 0062BC cell and tile high byte
        move.l  d0, $3C0000.l           ; 0062BE
        rts                             ; 0062C4
