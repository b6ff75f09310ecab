; at the holding frame the variant from +194, then the airborne step until the
; landing, the landing variant from +196 to its holding frame, and the shared
; state end with byte +164 := 1
        org     $036CF4
        tst.b   124(a4)                 ; 036CF4
        bpl.w   $035530                 ; 036CF8
        move.w  194(a4), 114(a4)        ; 036CFC
        jsr     $4D50.l                 ; 036D02
        move.l  #$00036D0E, (a4)        ; 036D08
