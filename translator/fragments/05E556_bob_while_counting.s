; bobbing object: the fade words cleared every frame while its count runs down
; by 2; at zero the fade from 64 downwards by 2 (state $05E584)
        org     $05E556
        subq.w  #2, 210(a4)             ; 05E556
        moveq   #0, d0                  ; 05E55A
        move.w  d0, $592A(a5)           ; 05E55C
        move.w  d0, $592C(a5)           ; 05E560
        move.w  d0, $592E(a5)           ; 05E564
        move.w  d0, $5928(a5)           ; 05E568 fade level
        tst.w   210(a4)                 ; 05E56C
        beq.w   $05E578                 ; 05E570
        bra.w   $05E81E                 ; 05E574 bob
        move.l  #$0005E584, (a4)        ; 05E578
        move.w  #64, 210(a4)            ; 05E57E
