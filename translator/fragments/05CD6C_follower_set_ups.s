; Follower set-ups: action 9 with offset 20 and key $0600, or (from $05CD80)
; action 10 with offset 40, key $0500 and index 2; both go on at $05CDB2.
        org     $05CD6C
        move.w  #9, 112(a4)             ; 05CD6C
        move.w  #20, 194(a4)            ; 05CD72
        move.w  #$0600, 44(a4)          ; 05CD78
        bra.s   $05CDB2                 ; 05CD7E
        move.w  #10, 112(a4)            ; 05CD80
        move.w  #40, 194(a4)            ; 05CD86
        move.w  #$0500, 44(a4)          ; 05CD8C
        move.b  #2, 48(a4)              ; 05CD92
        bra.s   $05CDB2                 ; 05CD98
