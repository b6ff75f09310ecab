; the frame tail until the animation holds, then request $0564
        org     $037DB2
        tst.b   124(a4)                 ; 037DB2 hold bit
        bpl.w   $0371EA                 ; 037DB6 frame tail
        move.w  #$0564, d0              ; 037DBA
        jsr     $6AA8.w                 ; 037DBE request
