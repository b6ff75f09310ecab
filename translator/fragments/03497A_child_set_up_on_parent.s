; child set-up: byte +245 := 3, the animation restarted, then placed on the
; parent every frame under the handler $034992
        org     $03497A
        move.b  #3, 245(a4)             ; 03497A
        move.w  #$FFFF, 120(a4)         ; 034980 restart the animation
        jsr     $4D50.l                 ; 034986 animation step
        move.l  #$00034992, (a4)        ; 03498C
        jsr     $1A864.l                ; 034992 placed on the parent
