; queues request $02B0
        org     $057F72
        move.w  #$02B0, d0              ; 057F72
        jsr     $6AA8.w                 ; 057F76
