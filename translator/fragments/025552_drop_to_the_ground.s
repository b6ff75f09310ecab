; drop: the height moved into the y position, fall speeds, handler $025574
        org     $025552
        move.w  32(a4), d0              ; 025552
        sub.w   d0, 28(a4)              ; 025556
        clr.w   32(a4)                  ; 02555A
        move.l  #$00080000, 88(a4)      ; 02555E
        move.l  #$00007000, 92(a4)      ; 025566
        move.l  #$00025574, (a4)        ; 02556E
