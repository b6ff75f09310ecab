; call of the random byte routine (a short absolute call: the routine lies beyond a branch's reach)
        org     $02670C
        jsr     $2B2C.w                 ; 02670C
