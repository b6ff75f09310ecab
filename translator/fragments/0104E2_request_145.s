; request 145 queued
        org     $0104E2
        move.w  #$0091, d0              ; 0104E2
        jsr     $6AA8.w                 ; 0104E6
