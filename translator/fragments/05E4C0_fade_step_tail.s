; fade step tail: the fade value D0.w into the fade words, the count raised,
; palette 2 written
        org     $05E4C0
        move.w  d0, $592A(a5)           ; 05E4C0
        move.w  d0, $592C(a5)           ; 05E4C4
        move.w  d0, $592E(a5)           ; 05E4C8
        move.w  d0, $5928(a5)           ; 05E4CC
        addq.w  #1, 210(a4)             ; 05E4D0
        moveq   #1, d3                  ; 05E4D4
        moveq   #2, d0                  ; 05E4D6
        jsr     $413A.w                 ; 05E4D8 palette buffer
