; ten digit of the time: cell $7243, the tile from the table at $020150
        org     $020120
        move.w  #$7243, d0              ; 020120
        swap    d0                      ; 020124
        move.w  d3, d0                  ; 020126
        moveq   #0, d1                  ; 020128
        move.b  d2, d1                  ; 02012A
        lsr.b   #4, d1                  ; 02012C
        move.b  $020150(pc,d1.w), d1    ; 02012E
        add.b   d1, d0                  ; 020132
        jsr     $6658.w                 ; 020134 glyph cells
