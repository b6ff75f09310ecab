; two-digit hexadecimal writer, second half: the cell in D0, then the digit
; of D3's low nibble one step of D2 further
        org     $006306
        add.l   d2, d0                  ; 006306
        move.l  d0, $3C0000.l           ; 006308 its address word $003C reads as ORI #0,CCR
        andi.w  #$000F, d3              ; 00630E
        move.b  $0062C6(pc,d3.w), d0    ; 006312 digit tile
        add.l   d2, d0                  ; 006316
        move.l  d0, $3C0000.l           ; 006318
        rts                             ; 00631E
