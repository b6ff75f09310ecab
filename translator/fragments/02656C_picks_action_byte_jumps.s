; picks an action byte and jumps through the action table at $026456
        org     $02656C
        move.b  (a0,d0.w), d0          ; 02656C
        addq.w  #4, d0                 ; 026570
        move.b  d0, $169(a4)           ; 026572
        bra.w   $026440                ; 026576
