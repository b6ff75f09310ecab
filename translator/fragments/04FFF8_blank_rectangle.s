; rectangle of blank fix cells
        org     $04FFF8
        move.b  201(a4), d1             ; 04FFF8
        move.w  #$0F20, d3              ; 04FFFC blank tile
        jsr     $5FDA.w                 ; 050000
