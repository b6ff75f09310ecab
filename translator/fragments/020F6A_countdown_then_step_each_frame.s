; countdown with the animation and display; then word +194 := $FF and the
; step $020FA4 every frame
        org     $020F6A
        subq.w  #1, 210(a4)             ; 020F6A
        bpl.w   $021500                 ; 020F6E
        move.w  #$00FF, 194(a4)         ; 020F72
        move.l  #$00020F7E, (a4)        ; 020F78
