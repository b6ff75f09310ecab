; state start: the handler becomes the call that follows, which runs at once
        org     $0400E2
        move.l  #$000400E8, (a4)        ; 0400E2
        jsr     $0001AD58.l             ; 0400E8
