; request 98 queued
        org     $01719E
        move.w  #$0062, d0              ; 01719E
        jsr     $6AA8.w                 ; 0171A2
