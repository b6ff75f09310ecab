; two-way state start, second way: the other fighter's facing inverted,
; reaction bit 7 cleared, handler $039898: the frame tail while bit 7 stays
; clear
        org     $039880
        jsr     $01ABF6.l               ; 039880
        jsr     $01166A.l               ; 039886 facing from the other
        andi.b  #$7F, 209(a4)           ; 03988C
        move.l  #$00039898, (a4)        ; 039892
        tst.b   209(a4)                 ; 039898
        bpl.w   $0389AE                 ; 03989C frame tail
        jsr     $01A966.l               ; 0398A0
