; request $04C7 queued
        org     $0300B2
        move.w  #$04C7, d0              ; 0300B2
        jsr     $6AA8.w                 ; 0300B6 request queue
