; hold count-down (the step ends when it runs out), then the direction towards the opponent
        org     $02823E
        subq.w  #1, 354(a4)             ; 02823E
        bpl.s   $02824C                 ; 028242
        subq.b  #1, 366(a4)             ; 028244
        clr.b   371(a4)                 ; 028248
        bsr.w   $02676A                 ; 02824C
