; second jump: D0 cleared, script $0006E790 and the x speed from +300 of the
; parameter block; the rest of the speeds and the request follow at $0105D0
        org     $0105C0
        clr.l   d0                      ; 0105C0
        move.l  #$0006E790, 194(a4)     ; 0105C2
        move.l  300(a3), 80(a4)         ; 0105CA
