; layer set-up values, both layers to update, video mode entry 9
        org     $05241E
        move.w  #$2040, $306A(a5)       ; 05241E
        move.w  #$3940, $306C(a5)       ; 052424
        move.w  #100, $306E(a5)         ; 05242A
        move.w  #$0840, $3074(a5)       ; 052430
        move.w  #$1040, $3076(a5)       ; 052436
        move.w  #32, $3078(a5)          ; 05243C
        move.b  #3, $2786(a5)           ; 052442
        moveq   #9, d0                  ; 052448
        jsr     $3C6E.w                 ; 05244A video mode
