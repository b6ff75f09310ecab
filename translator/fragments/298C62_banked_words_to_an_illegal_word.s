; banked data run as code: D1.b |= $22, D0.b := the sign of D1.b, D2.b to -(A0),
; a bit test, the long at A0+$1000 += 4, D0.b := D1.b, D1.b |= $A9, then on to
; the illegal word at $298CDE
        org     $298C62
        ori.b   #$22, d1                ; 298C62
        move.b  d1, d0                  ; 298C66
        asr.b   #8, d0                  ; 298C68
        move.b  d2, -(a0)               ; 298C6A
        btst    d0, d1                  ; 298C6C
        addq.l  #4, $1000(a0)           ; 298C6E
        tst.b   d0                      ; 298C72
        tst.b   d0                      ; 298C74
        move.b  d1, d0                  ; 298C76
        ori.b   #$A9, d1                ; 298C78
        bra.s   $298CDE                 ; 298C7C
