; code look-up: the value table and the first two components
        org     $00EA62
        lea     $0006DEFC.l, a2         ; 00EA62
        moveq   #0, d0                  ; 00EA68
        moveq   #0, d1                  ; 00EA6A
        move.b  (a0), d0                ; 00EA6C
        lsl.w   #4, d0                  ; 00EA6E
        move.b  1(a0), d1               ; 00EA70
