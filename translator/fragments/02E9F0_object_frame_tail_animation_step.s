; object frame tail: animation step
        org     $02E9F0
        jsr     $4D50.l                 ; 02E9F0
