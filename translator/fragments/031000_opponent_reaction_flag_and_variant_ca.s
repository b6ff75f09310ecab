; D4 rotated; the opponent's reaction byte gets bit 7, the height is
; cleared and the variant $CA animated
        org     $031000
        ror.l   d6, d4                  ; 031000
        movea.l 182(a4), a0             ; 031002
        ori.b   #$80, 209(a0)           ; 031006
        clr.l   32(a4)                  ; 03100C
        move.w  #$00CA, 114(a4)         ; 031010
        jsr     $004D50.l               ; 031016
