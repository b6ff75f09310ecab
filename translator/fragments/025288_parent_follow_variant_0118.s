; variant $0118, then the parent-follow set-up
        org     $025288
        move.w  #$0118, 114(a4)         ; 025288
        bra.s   $02526E                 ; 02528E
