; two-way state start, second way: the per-action record from $236186, the
; other fighter's facing inverted, handler $03C79E and its call
        org     $03C776
        jsr     $01A960.l               ; 03C776
        lea     $00236186.l, a0         ; 03C77C
        move.w  #$0020, d0              ; 03C782
        jsr     $01A980.l               ; 03C786 record of the own action
        jsr     $01166A.l               ; 03C78C facing from the other
        move.w  #$FFFF, 210(a4)         ; 03C792
        move.l  #$0003C79E, (a4)        ; 03C798
