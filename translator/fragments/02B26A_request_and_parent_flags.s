; task handler: request $050B, byte +245 := 3, the parent's flags
        org     $02B26A
        move.w  #$050B, d0              ; 02B26A
        jsr     $6AA8.w                 ; 02B26E
        move.b  #3, 245(a4)             ; 02B272
        jsr     $01A8E6.l               ; 02B278
