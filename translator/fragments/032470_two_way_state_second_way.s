; two-way state start, second way: the other fighter's facing inverted,
; reaction bit 7 cleared, the per-action record from $22C68E
        org     $032470
        jsr     $01A960.l               ; 032470
        jsr     $01166A.l               ; 032476 facing from the other
        andi.b  #$7F, 209(a4)           ; 03247C
        lea     $0022C68E.l, a0         ; 032482
        move.w  #$0008, d0              ; 032488
        jsr     $01A980.l               ; 03248C record of the own action
