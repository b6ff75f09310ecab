; set-up of the parent follow object with variant $0119, continued at $02526E
        org     $025290
        move.w  #$0119, 114(a4)         ; 025290
        bra.w   $02526E                 ; 025296
