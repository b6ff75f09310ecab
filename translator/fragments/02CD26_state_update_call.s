; state update from the object at A3
        org     $02CD26
        bsr.w   $02CE4C                 ; 02CD26
