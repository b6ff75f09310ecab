; the two fills of 18 system words ($00FF, then $0FFF), then system request 0
        org     $000AB4
        moveq   #17, d7                 ; 000AB4
        move.w  d0, (a0)+               ; 000AB6
        dbra    d7, $000AB6             ; 000AB8
        move.w  #$0FFF, d0              ; 000ABC
        moveq   #17, d7                 ; 000AC0
        move.w  d0, (a0)+               ; 000AC2
        dbra    d7, $000AC2             ; 000AC4
        move.w  #0, d0                  ; 000AC8
        jsr     $0EA0.w                 ; 000ACC
