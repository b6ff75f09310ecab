; shared ends of the button tests: D0 = 0 or D0 = 1
        org     $0177B4
        filler  2                       ; 0177B4
        moveq   #0, d0                  ; 0177B6
        rts                             ; 0177B8
        moveq   #1, d0                  ; 0177BA
        rts                             ; 0177BC
