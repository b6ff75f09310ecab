; Display key $0101 for the record at A0.
        org     $012A1A
        move.w  #$0101, 44(a0)          ; 012A1A
        rts                             ; 012A20
