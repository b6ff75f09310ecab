; queues request $05BA
        org     $047600
        move.w  #$05BA, d0              ; 047600
        nop                             ; 047604
        jsr     $6AA8.w                 ; 047606
