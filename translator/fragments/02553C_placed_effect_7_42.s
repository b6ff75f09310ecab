; effect, action 7 variant 42, key 16, placed on the parent
        org     $02553C
        move.w  #7, 112(a4)             ; 02553C
        move.w  #42, 114(a4)            ; 025542
        move.w  #16, 44(a4)             ; 025548
        bsr.w   $024C36                 ; 02554E
