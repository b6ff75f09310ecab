; command motion completion: when the long at A6+4 holds a bit of D0 shifted up by one, the bits
; of D0 are merged into it, the sequence step count goes down and the action flags are cleared
        org     $0267BE
        move.l  4(a6), d1               ; 0267BE
        move.l  d0, d2                  ; 0267C2
        add.l   d2, d2                  ; 0267C4
        and.l   d2, d1                  ; 0267C6
        beq.w   $0267D8                 ; 0267C8
        or.l    d0, 4(a6)               ; 0267CC
        subq.b  #1, 366(a4)             ; 0267D0
        clr.b   372(a4)                 ; 0267D4
        rts                             ; 0267D8
