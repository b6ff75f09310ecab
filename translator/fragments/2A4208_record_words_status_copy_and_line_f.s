; record words read as code: the status register copied to D0.w, then a line-F word
        org     $2A4208
        move.w  sr, d0                 ; 2A4208
        .word   $F000                  ; 2A420A line F
