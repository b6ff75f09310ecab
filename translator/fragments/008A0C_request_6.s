; request 6 queued
        org     $008A0C
        move.w  #$0006, d0              ; 008A0C
        jsr     $6AA8.w                 ; 008A10 its address word reads from $008A12 as BPL.S $0089BC
