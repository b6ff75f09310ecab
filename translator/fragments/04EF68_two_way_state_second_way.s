; two-way state start, second way: the per-action record from $2431F6, the
; other fighter's facing inverted, handler $04EF90 and its call
        org     $04EF68
        jsr     $01A960.l               ; 04EF68
        lea     $002431F6.l, a0         ; 04EF6E
        move.w  #$001C, d0              ; 04EF74
        jsr     $01A980.l               ; 04EF78 record of the own action
        jsr     $01166A.l               ; 04EF7E facing from the other
        move.w  #$FFFF, 210(a4)         ; 04EF84
        move.l  #$0004EF90, (a4)        ; 04EF8A
        jsr     $01A99C.l               ; 04EF90
