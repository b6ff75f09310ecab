; return after queueing request 110
        org     $0170CC
        rts                             ; 0170CC
