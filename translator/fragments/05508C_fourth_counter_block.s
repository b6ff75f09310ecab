; fourth counter's digit block at column $15, row 18
        org     $05508C
        move.w  #$0015, d2              ; 05508C
        move.w  #18, d3                 ; 055090
        bsr.w   $0550AC                 ; 055094 four-digit block
