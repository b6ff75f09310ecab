; countdown with the animation; when it runs out drawing code $8C and the
; state $054A6C, which only animates and displays
        org     $054A58
        subq.w  #1, 210(a4)             ; 054A58
        bpl.w   $0543BE                 ; 054A5C
        move.b  #$8C, 58(a4)            ; 054A60
        move.l  #$00054A6C, (a4)        ; 054A66
        bra.w   $0543BE                 ; 054A6C
