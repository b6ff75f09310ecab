; fix-layer rectangle writer: per row from the cell in D0.w, D2 + 1 tile
; words from (A0)+ one column apart; unless bit 7 of the text flags byte is
; set, the palette nibble is replaced by the flags' low nibble
        org     $0064F2
        move.w  d0, d1                  ; 0064F2
        move.w  d2, d4                  ; 0064F4
        swap    d1                      ; 0064F6
        move.w  (a0)+, d1               ; 0064F8
        move.b  $6054(a5), d5           ; 0064FA
        bmi.w   $00650C                 ; 0064FE own palette kept
        moveq   #12, d6                 ; 006502
        lsl.w   d6, d5                  ; 006504
        andi.w  #$0FFF, d1              ; 006506
        or.w    d5, d1                  ; 00650A
        move.l  d1, $3C0000.l           ; 00650C
        swap    d1                      ; 006512
        addi.w  #$20, d1                ; 006514 next column
        dbra    d4, $0064F6             ; 006518
        addq.w  #1, d0                  ; 00651C next row
        dbra    d3, $0064F2             ; 00651E
        rts                             ; 006522
