; Exits through exceptions and status-register writes.
        org     $010500
        moveq   #0, d1
        divu.w  d1, d0
        .word   $F000
        .word   $A123
        .word   $4AFC
sr_writes:
        move.w  d2, sr
        ori.w   #$700, sr
        andi.w  #$DFFF, sr
        eori.w  #$2000, sr
        move.w  #$2700, sr
        move.l  d0, -(a7)
        trap    #1
