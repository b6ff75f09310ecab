; timed hold towards the other fighter: 10 to 41 frames from the random byte
        org     $02810C
        andi.w  #$1F, d0                ; 02810C
        addi.w  #10, d0                 ; 028110
        move.w  d0, 354(a4)             ; 028114
        move.b  #1, 371(a4)             ; 028118
        bsr.w   $02676A                 ; 02811E
        move.b  d1, 372(a4)             ; 028122
        subq.w  #1, 354(a4)             ; 028126
        bpl.s   $028138                 ; 02812A
        subq.b  #1, 366(a4)             ; 02812C
        clr.b   371(a4)                 ; 028130
        clr.b   372(a4)                 ; 028134
        rts                             ; 028138
